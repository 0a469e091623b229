#pragma once
// What the embedded engine's files share: the batch hook a test installs (setBatchHook) and the
// points of a batch it is called at; the count of statements that may write.

#include "platform/db/sqlite/SqliteEngine.h"

#include <atomic>

namespace db::sqlite::detail {

extern std::atomic<BatchHook> gBatchHook;
// Statements that may write (and transaction ends) stepped by any engine of the process: a
// shared read (SqliteEngine::shareReads) begun before one of them is not used after it.
extern std::atomic<uint64_t> gWrites;
inline void countWrite() { gWrites.fetch_add(1, std::memory_order_relaxed); }

inline void batchPoint(BatchPoint point, int statement, bool inTransaction) {
  if (BatchHook hook = gBatchHook.load(std::memory_order_relaxed)) hook(point, statement, inTransaction);
}

}  // namespace db::sqlite::detail

#pragma once
// What the embedded engine's files share: the batch hook a test installs (setBatchHook) and the
// points of a batch it is called at.

#include "platform/db/sqlite/SqliteEngine.h"

#include <atomic>

namespace db::sqlite::detail {

extern std::atomic<BatchHook> gBatchHook;

inline void batchPoint(BatchPoint point, int statement, bool inTransaction) {
  if (BatchHook hook = gBatchHook.load(std::memory_order_relaxed)) hook(point, statement, inTransaction);
}

}  // namespace db::sqlite::detail

#pragma once
// The error collection of a connection: every message of the last failing operation, in order.
// Cleared at the start of each operation and by Clear(); callers judge success from it.

#include <QList>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "platform/runtime/RuntimeError.h"

namespace db {

// Condition numbers of the old data layer (32-bit, as the old runtime showed them).
namespace err {
constexpr int32_t kGeneralFailure = static_cast<int32_t>(0x80004005);   // general provider failure
constexpr int32_t kIntegrityViolation = static_cast<int32_t>(0x80040E2F);  // duplicate key, reference
constexpr int32_t kNoSuchTable = static_cast<int32_t>(0x80040E37);      // table or view does not exist
constexpr int32_t kSyntax = static_cast<int32_t>(0x80040E14);           // errors in the statement text
constexpr int32_t kTimeout = static_cast<int32_t>(0x80040E31);          // time-out expired
constexpr int32_t kConnectionClosed = 3709;  // connection closed or invalid for the operation
constexpr int32_t kObjectClosed = 3704;      // operation not allowed when the object is closed
constexpr int32_t kObjectOpen = 3705;        // operation not allowed when the object is open
constexpr int32_t kEditPending = 3219;       // operation not allowed in the present state
constexpr int32_t kItemNotFound = 3265;      // item not found in the collection
constexpr int32_t kBofEof = 3021;            // either BOF or EOF is true
constexpr int32_t kRowChanged = static_cast<int32_t>(0x80040E38);  // optimistic check lost
constexpr int32_t kDataTruncated = static_cast<int32_t>(0x80040E57);  // text or binary would be cut
constexpr int32_t kMultipleStep = static_cast<int32_t>(0x80040E21);   // a value the field cannot take
constexpr int32_t kNotSupported = 3251;      // the object does not support the operation
constexpr int32_t kProviderNotFound = 3706;  // no engine for the connection text
}  // namespace err

// Native error numbers of the server that callers judge.
namespace native {
constexpr int32_t kDuplicateKey = 2627;
constexpr int32_t kUniqueIndex = 2601;
constexpr int32_t kReference = 547;
constexpr int32_t kNullNotAllowed = 515;
constexpr int32_t kTruncation = 8152;
constexpr int32_t kInvalidObject = 208;    // invalid object name
constexpr int32_t kInvalidColumn = 207;
constexpr int32_t kSyntax = 102;
constexpr int32_t kSyntaxNearKeyword = 156;
constexpr int32_t kDeadlockOrBusy = 1205;
constexpr int32_t kStatementTerminated = 3621;  // follows a constraint violation
constexpr int32_t kObjectExists = 2714;
constexpr int32_t kUnknownFunction = 195;
constexpr int32_t kCommitWithoutBegin = 3902;
constexpr int32_t kRollbackWithoutBegin = 3903;
constexpr int32_t kUncommittable = 3930;  // the transaction was undone by an earlier failure
}  // namespace native

struct Error {
  int32_t number = 0;
  QString description;
  QString sqlState;
  int32_t nativeError = 0;
  QString source;
};

class Errors {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.isEmpty(); }
  const Error& operator[](int index) const { return items_.at(index); }
  const Error& first() const { return items_.first(); }
  void Clear() { items_.clear(); }
  void add(Error e) { items_.append(std::move(e)); }
  void append(const Errors& other) { items_.append(other.items_); }
  const QList<Error>& all() const { return items_; }
  // "number (native): description" lines, for logs and messages.
  QString summary() const;

 private:
  QList<Error> items_;
};

// Raised by a failing operation; the connection's collection holds the full list.
// A run-time error like any other to the routines' error handling (number, description, source).
class DbError : public rt::RuntimeError {
 public:
  explicit DbError(Error first)
      : rt::RuntimeError(first.number, first.description, first.source), first_(std::move(first)) {}
  const Error& error() const { return first_; }

 private:
  Error first_;
};

}  // namespace db

#pragma once
// A client-side recordset: all rows fetched when it opens. Fields by name without regard to
// case or by index; Null is distinct from an empty text. AddNew / Update / Delete on a
// single-table SELECT are written back with statements keyed on the primary key (or the
// engine's row id); an optimistic check that finds the row changed raises.

#include "platform/db/Errors.h"
#include "platform/db/ResultSet.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <cstdio>
#include <memory>

// The C library's EOF macro would hide the recordset's EOF(); <cstdio> is included first so
// that a later include of it changes nothing.
#undef EOF

namespace db {

class Connection;
class Recordset;

enum CursorType { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockType { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };
enum EditMode { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };

class Field {
 public:
  const rt::Value& Value() const;
  void setValue(const rt::Value& v);  // starts an edit of the current row when none is pending
  Field& operator=(const rt::Value& v) { setValue(v); return *this; }
  QString Name() const;
  int Type() const;
  int DefinedSize() const;
  int ActualSize() const;
  bool isNull() const { return Value().isNull(); }

 private:
  friend class Recordset;
  Field(Recordset* rs, int index) : rs_(rs), index_(index) {}
  Recordset* rs_;
  int index_;
};

class Recordset {
 public:
  Recordset();
  ~Recordset();

  // Opens on a query run on `connection`; raises DbError (the connection's collection holds
  // every message). Opening an open recordset raises 3705.
  void Open(const QString& source, Connection* connection, int cursorType = adOpenForwardOnly,
            int lockType = adLockReadOnly, int options = -1);
  void Close();  // closing a closed recordset raises 3704
  int State() const;

  bool BOF() const;
  bool EOF() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  long RecordCount() const;  // -1 when closed
  long AbsolutePosition() const;  // 1-based, or a negative code at BOF/EOF
  void setAbsolutePosition(long position);

  int fieldCount() const;
  Field Fields(int index);
  Field Fields(const QString& name);  // raises 3265 when absent
  const rt::Value& value(int index) const;
  const rt::Value& value(const QString& name) const;
  bool hasField(const QString& name) const;
  // The field's place, as value(int) takes it; -1 when closed or absent.
  int fieldIndex(const QString& name) const;
  const Column& column(int index) const;
  // The column list the field places refer to: the results of one prepared statement share it.
  const QVector<Column>& columnList() const { return data_.columns; }

  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete();
  int EditMode() const;

  // Used by Connection::Execute to hand over an already fetched result.
  void attach(ResultSet rows, Connection* connection, int lockType = adLockReadOnly);

 private:
  friend class Field;
  void requireOpen() const;
  void requireCurrent() const;
  void requireUpdatable() const;
  void requireConnection() const;
  void beginEdit();
  void setFieldValue(int index, const rt::Value& v);
  int indexOf(const QString& name) const;
  void prepareWriteBack();
  bool keyCondition(long row, QString& where, QList<rt::Value>& params) const;
  void rereadAdded(const QList<int>& assigned, int64_t rowId);
  [[noreturn]] void fail(int32_t number, const QString& description, bool toConnection = false) const;

  Connection* connection_ = nullptr;
  ResultSet data_;
  bool open_ = false;
  int lockType_ = adLockReadOnly;
  long position_ = 0;  // 0-based index into rows; == rows.size() at EOF; -1 at BOF
  int editMode_ = adEditNone;
  QVector<rt::Value> editBuffer_;
  QVector<bool> changed_;
  // Write-back: the query it was opened on, how rows are keyed, where AddNew started.
  QString source_;
  bool keyedByRowId_ = false;
  bool keyed_ = false;            // every primary-key column is among the fields
  QVector<int64_t> rowIds_;       // per row, when keyed by the engine's row id
  long positionBeforeAdd_ = 0;
  bool currentDeleted_ = false;   // Delete removed the current row; the next move stays put
};

}  // namespace db

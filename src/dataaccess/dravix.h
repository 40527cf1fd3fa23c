#pragma once
// The suite's data-access library, ours: the calls the windows make, by their names.
// Connections and statements are 32-bit handles; records cross by reference in their exact
// wire layout. Results follow the suite's rules: a prepare returns a statement handle (0 or
// less is a failure); a fetch returns more than 0 while it delivered a row, and frees the
// statement when it reports the end; single-row reads return 1 or more when a row was
// delivered; writes return a negative number on failure.

#include <cstdint>

#include <QString>

#include "component/records.h"

namespace zelk {

// ---- Connections (the host's part) --------------------------------------------------------
// A connection string is a file path or "sqlite:PATH" (embedded SQLite) or
// "postgresql://user[:password]@host:port/db[?schema=NAME]" (NAME: the schema the tables live
// in, created when missing). An empty database gets the schema. Returns the handle (1 or
// more), or 0 with `error` filled. A connection is used by the thread that opened it.
std::int32_t dbOpenConnection(const QString& connectionString, QString* error = nullptr);
void dbCloseConnection(std::int32_t hdbc);

// Selects the suite database by name: on a server the schema of that name when there is one;
// otherwise (and on SQLite) nothing changes. 0, or negative on failure.
std::int32_t sysMSSQLUses(std::int32_t hdbc, const QString& databaseName);
// 0: our connections never have to choose the suite database by name.
std::int32_t odbc_GetDbsFlag();

// ---- Transactions and statements ----------------------------------------------------------
// Begin inside a transaction, and commit or rollback outside one, do nothing and return 0.
// A refused begin or commit returns a negative number; a refused commit (also of a transaction
// the server had already aborted) leaves nothing of the transaction stored.
// Freeing a freed or unknown statement handle is harmless.
std::int32_t odbc_BeginTrans(std::int32_t hdbc);
std::int32_t odbc_CommitTrans(std::int32_t hdbc);
std::int32_t odbc_RollbackTrans(std::int32_t hdbc);
std::int32_t odbc_FreeStmtHandle(std::int32_t hstmt);

// ---- INDT ---------------------------------------------------------------------------------
// Interfaces come by number. An insert with id00 0 takes the next free number (distinct for
// concurrent users), leaves it in id00 and returns it; a given number is kept, one that is
// taken fails. An update of a row that is gone fails. sysINDTDeleteRecord deletes the row of
// that number and kind with its item rows; sysINDTDeleteData the row alone. Lookups by name
// return the number, 0 when there is none.
std::int32_t sysINDTGetDataByNo(std::int32_t hdbc, INDTRecord& record, std::int32_t number);
std::int32_t sysINDTPrepareGetData(std::int32_t hdbc, const QString& systemName,
                                   const QString& mainTable, const QString& className);
std::int32_t sysINDTGetRecord(std::int32_t hstmt, INDTRecord& record);
std::int32_t sysINDTInsertRecord(std::int32_t hdbc, INDTRecord& record);
std::int32_t sysINDTUpdateRecord(std::int32_t hdbc, INDTRecord& record);
std::int32_t sysINDTDeleteData(std::int32_t hdbc, std::int32_t number);
std::int32_t sysINDTDeleteRecord(std::int32_t hdbc, std::int32_t number, const QString& kind);
std::int32_t sysINDTGetFLMBID(std::int32_t hdbc, const QString& mainTable, const QString& className,
                              const QString& systemName);
std::int32_t sysINDTGetSystemID(std::int32_t hdbc, const QString& mainTable,
                                const QString& systemName);
std::int32_t sysINDTGetInterfaceByName(std::int32_t hdbc, const QString& mainTable,
                                       const QString& systemName, const QString& className,
                                       const QString& name);

// ---- Item and column tables ---------------------------------------------------------------
// ISIT and IJST item rows; ILIT and ILST list columns. Inserts always take a new key from the
// library, write it into the record's first member and return it (1 or more). Updates return
// the row's key. Items come by item number (ii29/is29 read as a number), then key; list
// columns by position (ii04/is04), then key. The ...Ex conditions are free SQL texts.
std::int32_t sysISITPrepareGetData(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysISITPrepareGetDataEx(std::int32_t hdbc, const QString& condition);
std::int32_t sysISITGetRecord(std::int32_t hstmt, ISITRecord& record);
std::int32_t sysISITGetItem(std::int32_t hdbc, ISITRecord& record, std::int32_t itemNumber);
std::int32_t sysISITGetRecordCount(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysISITInsertRecord(std::int32_t hdbc, ISITRecord& record);
std::int32_t sysISITUpdateRecord(std::int32_t hdbc, ISITRecord& record);
std::int32_t sysISITDeleteRecords(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysISITCopyInterface(std::int32_t hdbc, std::int32_t sourceNumber,
                                  std::int32_t newNumber);

std::int32_t sysIJSTPrepareGetData(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysIJSTPrepareGetDataEx(std::int32_t hdbc, const QString& condition);
std::int32_t sysIJSTGetRecord(std::int32_t hstmt, IJSTRecord& record);
std::int32_t sysIJSTGetItem(std::int32_t hdbc, IJSTRecord& record, std::int32_t itemNumber);
std::int32_t sysIJSTGetRecordCount(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysIJSTInsertRecord(std::int32_t hdbc, IJSTRecord& record);
std::int32_t sysIJSTUpdateRecord(std::int32_t hdbc, IJSTRecord& record);
std::int32_t sysIJSTDeleteRecords(std::int32_t hdbc, std::int32_t interfaceNumber);

std::int32_t sysILITPrepareGetData(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysILITPrepareGetDataEx(std::int32_t hdbc, const QString& condition);
std::int32_t sysILITGetRecord(std::int32_t hstmt, ILITRecord& record);
std::int32_t sysILITGetRecordCount(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysILITInsertRecord(std::int32_t hdbc, ILITRecord& record);
std::int32_t sysILITDeleteRecords(std::int32_t hdbc, std::int32_t interfaceNumber);

std::int32_t sysILSTPrepareGetData(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysILSTPrepareGetDataEx(std::int32_t hdbc, const QString& condition);
std::int32_t sysILSTGetRecord(std::int32_t hstmt, ILSTRecord& record);
std::int32_t sysILSTGetRecordCount(std::int32_t hdbc, std::int32_t interfaceNumber);
std::int32_t sysILSTInsertRecord(std::int32_t hdbc, ILSTRecord& record);
std::int32_t sysILSTDeleteRecords(std::int32_t hdbc, std::int32_t interfaceNumber);

// ---- Table and field definitions, classes ------------------------------------------------
std::int32_t sysTableGetDefine(std::int32_t hdbc, const QString& table, TableDefineRecord& record);
// 0 when the table has no child tables.
std::int32_t sysTablePrepareGetChildTableData(std::int32_t hdbc, const QString& table);
std::int32_t sysTableGetRecord(std::int32_t hstmt, TableDefineRecord& record);
std::int32_t sysFieldGetItem(std::int32_t hdbc, const QString& table, const QString& column,
                             FieldRecord& record);
// The class's own row: its full name (member 4) ends in its identifier (member 8); what stands
// before it is the full name of the class above.
std::int32_t sysSDSDGetRootClass(std::int32_t hdbc, const QString& mainTable,
                                 const QString& className, SDSDRecord& record);

// ---- Generic cursors ----------------------------------------------------------------------
// One row as its columns' texts in list order joined by "|". Table and column names must be
// plain names. A buffer-table fetch returns the handle while it delivered a row; GetData reads
// column 1, 2, ... of that row (1 when delivered).
std::int32_t sysSYSTablePrepareGetData(std::int32_t hdbc, const QString& table,
                                       const QString& columns, const QString& condition);
std::int32_t sysSYSTableGetRecord(std::int32_t hstmt, QString& row, std::int32_t columnCount);
std::int32_t sysBufferTablePrepareGetData(std::int32_t hdbc, const QString& selectText);
std::int32_t sysBufferTableGetRecord(std::int32_t hstmt);
std::int32_t sysBufferTableGetData(std::int32_t hstmt, std::int32_t column, QString& value);

// ---- Approval steps and reports -----------------------------------------------------------
// GetFirst returns the cursor with the first row delivered, 0 when no row matched; GetNext
// returns 1 while it delivered a row.
std::int32_t taskMBHJ_GetFirst(std::int32_t hdbc, MBHJRecord& record, const QString& condition);
std::int32_t taskMBHJ_GetNext(std::int32_t cursor, MBHJRecord& record);
std::int32_t userRGDT_GetFirst(std::int32_t hdbc, RGDTRecord& record, const QString& condition);
std::int32_t userRGDT_GetNext(std::int32_t cursor, RGDTRecord& record);

// ---- Free SQL and the rest ----------------------------------------------------------------
// Free texts are in the suite's dialect (see dialect.h); every spliced value goes through
// sqlQuote. ExecSQL returns 0 when the statement ran (no handle is left to free), negative on
// failure; on a server a refused statement does not spoil the transaction it ran in.
// GetMaxNo: the largest value of the column, 0 for an empty table. GetRecordsetCount: the
// number of rows the select text gives, negative on failure. ValidateUserGroup: 1 when the
// user is in the group. getFldPath: the suite's file folder and report folder.
std::int32_t ExecSQL(std::int32_t hdbc, const QString& sql);
std::int32_t GetMaxNo(std::int32_t hdbc, const QString& column, const QString& table);
std::int32_t GetRecordsetCount(std::int32_t hdbc, const QString& selectText);
std::int32_t ValidateUserGroup(std::int32_t hdbc, const QString& user, const QString& group);
std::int32_t getFldPath(std::int32_t hdbc, QString& first, QString& second);

// The suite's middle-table library: runs a query and returns its first column as text
// (the empty text when the query gives no row; 1 when a row was delivered).
std::int32_t GetRecordDataFromMidTable(std::int32_t hdbc, MidTableRecord& record,
                                       const QString& sql);

// Every text value spliced into an SQL text passes through here: single quotes doubled,
// the whole enclosed in single quotes.
QString sqlQuote(const QString& value);

}  // namespace zelk

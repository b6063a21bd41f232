#pragma once

// The key the engine gave the last row this connection inserted into a table with an
// autoincrement (identity) key: last_insert_rowid() in SQLite mode, @@IDENTITY in SQL Server mode.
// Read it right after the insert, on the thread that ran it.
int UltimoIdInsertado();

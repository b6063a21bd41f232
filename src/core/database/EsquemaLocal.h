#pragma once

#include <QString>

#include <span>
#include <vector>

// The 68 tables of the local database: the one list that creation, upgrade, the account wipe,
// the database status check and SQL Server's script all read.
struct TTablaLocal {
    const char* Nombre;
    int Orden; // position of its statement when a new file is created, 1 to 68
    int OrdenActualizacion; // position among the upgrade statements, 0 when not upgraded
    // SQL Server: downloads store the services' identifiers in its key column, between
    // IDENTITY_INSERT ON and OFF.
    bool IdentityInsert;
    const char* ColumnasExtraSQLServer; // columns only the SQL Server database has, or nullptr
    const char* Sentencia; // SQLite's CREATE TABLE IF NOT EXISTS statement
};

// Columns added to a table after files with that table were in use: an existing file gets them
// at start, since its table is not created again.
struct TColumnaAnadida {
    const char* Tabla;
    const char* Columna;
    const char* Tipo;
};

std::span<const TColumnaAnadida> ColumnasAnadidas();

// All tables in creation order.
std::span<const TTablaLocal> TablasLocales();

// The tables whose statement an existing file runs again at start, in that order.
std::vector<const TTablaLocal*> TablasActualizacion();

// SQLite's look-up indexes (CREATE INDEX IF NOT EXISTS), run after the tables on create and
// upgrade.
std::span<const char* const> IndicesLocales();

// Rows of the station's own work that the central service has not acknowledged yet, one entry
// per kind of row: the account wipe refuses while any of them exists. Every upload adds the rows
// it sends. The conditions hold for both engines and read a NULL flag as not sent.
struct TCondicionSinEnviar {
    const char* Tabla;
    const char* Condicion; // WHERE clause over that table's columns
};

std::span<const TCondicionSinEnviar> CondicionesSinEnviar();

// The columns that hold passwords or manager keys (hashed or not): a copy of the file that
// leaves the station has them emptied.
struct TColumnaSecreta {
    const char* Tabla;
    const char* Columna;
};

std::span<const TColumnaSecreta> ColumnasSecretas();

// SQL Server's script "Script.sql": creates the missing tables and adds the missing columns of
// existing ones, so that it can run at every log-in on a database with data. "$BaseDeDatos"
// stands for the account's database; "GO" lines separate its batches.
QString ScriptSQLServer();

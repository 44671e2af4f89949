#pragma once
// What a connection string names: a SQLite file, an ODBC data source or a PostgreSQL server,
// and how long a statement waits for a database another connection has locked.
#include <QString>

namespace hostdb {

// A database on a PostgreSQL server. An empty host is the local server's default socket; a
// host starting with "/" is the folder of a Unix socket.
struct PostgresServer {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    int connectTimeoutSeconds = 5;
    // "host:port/database" for messages; never the password.
    QString displayName() const;
};

struct ConnectionTarget {
    enum class Kind { Sqlite, Odbc, Postgres };
    Kind kind = Kind::Sqlite;
    QString sqlitePath;  // for Sqlite
    QString odbcText;    // for Odbc: the connection string as given
    PostgresServer server;  // for Postgres
    // How long a statement waits for a database that another connection has locked
    // ("Busy Timeout=milliseconds" in the connection string).
    int busyTimeoutMs = 2000;
    // "DRIVER=…" or "DSN=…" anywhere in the pairs selects ODBC; "Provider=PostgreSQL" with
    // Host, Port, Database, User ID and Password, or a postgresql:// URI
    // (postgresql://user:password@host:port/database?host=/socket/folder&port=…), selects a
    // PostgreSQL server; "Data Source=FILE", "Database=FILE" or a bare path selects the SQLite
    // file. A text that names none, or a Busy Timeout that is no whole number of
    // milliseconds, raises a ComError.
    static ConnectionTarget parse(const QString& connectionString);
    // The connection string as a person may see it: the password of a server replaced by "***".
    static QString withoutPassword(const QString& connectionString);
};

} // namespace hostdb

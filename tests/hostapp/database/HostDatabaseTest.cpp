// What a connection string names; opening, pooling, result typing and failures of the host
// database on real SQLite files.
#include "hostapp/database/HostDatabase.h"
#include "hostapp/database/PostgresDatabase.h"
#include "hostapp/database/Schema.h"
#include "platform/com/ErrorCodes.h"
#include "tests/hostapp/database/QtPrinters.h"
#include "tests/hostapp/database/TempSqliteFile.h"
#include "tests/testsupport/ComErrorMatchers.h"
#include "tests/testsupport/PostgresTestDatabase.h"
#include "tests/testsupport/SpecialFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <tuple>

namespace hostdb {
namespace {

using ado::FieldType;
using testing::TempSqliteFile;

// The ComError `f` must raise (an empty one, and a failure, when it raises none).
com::ComError raised(const std::function<void()>& f)
{
    return fakehost::comErrorOf(f).value_or(com::ComError(0, QString(), QString()));
}

// ---- connection strings -----------------------------------------------------------------

TEST(ConnectionTarget, NamesASqliteFileOrAnOdbcSourceOrIsRefused)
{
    using Kind = ConnectionTarget::Kind;
    const struct {
        const char* text;
        Kind kind;
        const char* sqlitePath;
        int busyTimeoutMs;
    } cases[] = {{"  数据/主机.db ", Kind::Sqlite, "数据/主机.db", 2000},
                 {"database = /data/host.db ; Busy Timeout=150;", Kind::Sqlite, "/data/host.db", 150},
                 {"Data Source={/data/a;b.db};Mode=x", Kind::Sqlite, "/data/a;b.db", 2000},
                 {"Provider=MSDASQL;dsn=HostDb;UID=sa;PWD={a;b}", Kind::Odbc, "", 2000}};
    for (const auto& c : cases) {
        const ConnectionTarget target = ConnectionTarget::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(std::tuple(target.kind, target.busyTimeoutMs, target.sqlitePath), std::tuple(c.kind, c.busyTimeoutMs, QString::fromUtf8(c.sqlitePath)))
            << c.text;
        EXPECT_EQ(target.odbcText, c.kind == Kind::Odbc ? QString::fromUtf8(c.text) : QString());  // passed on as given
    }
    for (const char* text : {"", "   ", "UID=sa;PWD=secret"})
        EXPECT_FALSE(raised([&] { ConnectionTarget::parse(QString::fromUtf8(text)); }).description().isEmpty()) << text;
}

TEST(ConnectionTarget, NamesAPostgresServerByUriOrProviderAndNeverShowsItsPassword)
{
    const struct {
        const char* text;
        const char* server;  // as messages name it
        const char* user;
        const char* password;
        const char* shown;
    } cases[] = {
        {"postgresql://clerk:s%3Bcret@db.example:6543/host?connect_timeout=3", "db.example:6543/host", "clerk", "s;cret",
         "postgresql://clerk:***@db.example:6543/host?connect_timeout=3"},
        {"postgres:///zel?host=%2Ftmp%2Fpg&port=5999&user=zel&password=pw", "/tmp/pg:5999/zel", "zel", "pw",
         "postgres:///zel?host=%2Ftmp%2Fpg&port=5999&user=zel&password=***"},
        {"Provider=PostgreSQL;Host=10.0.0.5;Database=账套;User ID=sa;Password={a;b}", "10.0.0.5:5432/账套", "sa", "a;b",
         "Provider=PostgreSQL;Host=10.0.0.5;Database=账套;User ID=sa;Password=***"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const ConnectionTarget target = ConnectionTarget::parse(text);
        EXPECT_EQ(target.kind, ConnectionTarget::Kind::Postgres) << c.text;
        EXPECT_EQ(std::tuple(target.server.displayName(), target.server.user, target.server.password),
                  std::tuple(QString::fromUtf8(c.server), QString::fromUtf8(c.user), QString::fromUtf8(c.password)));
        EXPECT_EQ(ConnectionTarget::withoutPassword(text), QString::fromUtf8(c.shown));
    }
    for (const char* text : {"postgresql://u:Secret9@h:5432", "Provider=PostgreSQL;Host=h;Port=x;Database=d;PWD=Secret9"}) {
        const QString message = raised([&] { ConnectionTarget::parse(QString::fromUtf8(text)); }).description();
        EXPECT_FALSE(message.isEmpty() || message.contains("Secret9")) << message.toStdString();
    }
}

// Each failure names the server a person has to look at, and never the password.
TEST(PostgresConnection, AWrongPasswordAnUnknownDatabaseOrARefusedConnectionIsToldClearly)
{
    ZEL_REQUIRE_POSTGRES();
    using testsupport::PostgresTestDatabase;
    const std::pair<QString, const char*> cases[] = {
        {PostgresTestDatabase::serverConnection([](PostgresServer& s) { s.password = "Wrong-Secret-42"; }),
         "password authentication failed"},
        {PostgresTestDatabase::serverConnection([](PostgresServer& s) { s.database = "no_such_db"; }),
         "database \"no_such_db\" does not exist"},
        {"postgresql://zel:Wrong-Secret-42@127.0.0.1:1/zelhost", "Connection refused"},
    };
    for (const auto& [uri, told] : cases) {
        const QString message = raised([&] { HostDatabase::open(uri); }).description();
        const QString server = ConnectionTarget::parse(uri).server.displayName();
        EXPECT_TRUE(message.contains(told) && message.contains(server) && message.contains("PostgreSQL"))
            << message.toStdString();
        EXPECT_FALSE(message.contains("Wrong-Secret-42")) << message.toStdString();
    }
}

// A statement failing inside a transaction, or the server ending the session (as a restart or an
// administrator does): the statement says so, naming the server, and the next one runs.
TEST(PostgresConnection, AFailedTransactionOrADroppedConnectionLeavesTheConnectionUsable)
{
    ZEL_REQUIRE_POSTGRES();
    const testsupport::PostgresTestDatabase server;
    const auto db = HostDatabase::open(server.connection());
    raised([&] { db->executeTable("BEGIN TRANSACTION select no_such_column"); });
    db->executeTable("select 1");
    PostgresDatabase::open(ConnectionTarget::parse(server.connection()))
        ->runScript("select pg_terminate_backend(pid) from pg_stat_activity"
                    " where datname = current_database() and pid <> pg_backend_pid()");
    const QString message = raised([&] { db->executeTable("select 1"); }).description();
    EXPECT_TRUE(message.contains(QString::fromUtf8("连接断开")) && message.contains(db->target().server.displayName()))
        << message.toStdString();
    EXPECT_EQ(db->executeTable("select 2 as two").rows.at(0).at(0).toInt(), 2);
}

// ---- typing -----------------------------------------------------------------------------

constexpr const char* typedSchema = R"sql(
CREATE TABLE Typed (i INTEGER, b BIT, r REAL, m MONEY, d DECIMAL(18,4), dt DATETIME, dd DATE,
    t VARCHAR(10), n NVARCHAR(5), x);
INSERT INTO Typed VALUES (1, 1, 1.5, 2.25, 3, '2008-01-05', '2008-01-06T10:30:00', 'abc', '中文', 7);
INSERT INTO Typed VALUES (2, 0, 2, 4, 0.5, '2008-02-29 23:59:58.250', '', 'x', NULL, 'seven');
INSERT INTO Typed VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)sql";

class ResultTyping : public ::testing::Test {
protected:
    TempSqliteFile file{typedSchema};
    std::shared_ptr<HostDatabase> db = file.open();
};

// The field types as letters: Integer, Double, Text, Date, Boolean.
std::string typesOf(const ResultTable& table)
{
    std::string letters;
    for (const auto& field : table.fields)
        letters += "IDTdB"[int(field.type)];
    return letters;
}

TEST_F(ResultTyping, DeclaredTypesGiveFieldTypesAndValues)
{
    const ResultTable table = db->executeTable("select i, b, r, m, d, dt, dd, t, n from Typed order by rowid");
    EXPECT_EQ(typesOf(table), "IIDDDddTT");
    ASSERT_EQ(table.rows.size(), 3u);
    const auto& first = table.rows[0];
    EXPECT_EQ(first[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(first[4].typeId(), QMetaType::Double);  // a DECIMAL stored as the integer 3
    EXPECT_EQ(first[5].toDateTime(), QDateTime(QDate(2008, 1, 5), QTime(0, 0)));
    EXPECT_EQ(first[6].toDateTime(), QDateTime(QDate(2008, 1, 6), QTime(10, 30)));
    const auto& second = table.rows[1];
    EXPECT_EQ(second[2].typeId(), QMetaType::Double);  // a REAL holding a whole number
    EXPECT_EQ(second[5].toDateTime(), QDateTime(QDate(2008, 2, 29), QTime(23, 59, 58, 250)));
    EXPECT_FALSE(second[6].isValid()) << "a blank date reads as null";
    for (const QVariant& value : table.rows[2])
        EXPECT_FALSE(value.isValid());
}

TEST_F(ResultTyping, RowsBecomeAnOpenTypedRecordsetAndOtherStatementsAClosedOneWithTheirCount)
{
    const ado::RecordsetPtr rs = db->execute("select top 5 t, dt from Typed order by dt desc");
    ASSERT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->Fields().Item("dt").Type(), FieldType::Date);
    EXPECT_EQ(rs->value("t").toString(), "x");
    const ResultTable update = db->executeTable("update Typed set t = 'y' where i is not null");
    EXPECT_FALSE(update.returnsRows);
    EXPECT_EQ(update.rowsAffected, 2);
    EXPECT_EQ(db->execute("update Typed set t = 'z'")->State(), ado::adStateClosed);
}

// ---- opening and pooling ---------------------------------------------------------------

TEST(HostDatabasePool, SameConnectionStringSharesOneConnection)
{
    TempSqliteFile file;
    const auto first = HostDatabase::open(file.path());
    EXPECT_EQ(HostDatabase::open(file.path()), first);
    EXPECT_EQ(HostDatabase::open(QStringLiteral("  ") + file.path()), first);
    EXPECT_NE(HostDatabase::open(QStringLiteral("Data Source=") + file.path()), first);
    HostDatabase::closeAll();
    EXPECT_NE(HostDatabase::open(file.path()), first);
    // The old holder's connection still works until it lets go.
    EXPECT_EQ(first->executeTable("select 1").rows.size(), 1u);
}

// A file made before an index joined the schema gets it when the host opens the file, with
// statistics; once, so a second opening leaves the file byte for byte as it was. A file
// another program is writing opens without them.
TEST(HostDatabasePool, AnExistingFileGetsTheSchemasMissingIndexesOnce)
{
    TempSqliteFile file(schemaTablesSql());
    const auto fileBytes = [&] {
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto count = [&](const char* sql) { return HostDatabase::open(file.path())->executeTable(sql).rows.at(0).at(0).toInt(); };
    const char* indexCount = "select count(*) from sqlite_master where type = 'index' and name not like 'sqlite_autoindex%'";
    const int schemaIndexCount = static_cast<int>(schemaIndexes().size());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto writing = HostDatabase::open(QStringLiteral("Data Source=%1;Busy Timeout=50").arg(file.path()));
    EXPECT_EQ(writing->executeTable(indexCount).rows.at(0).at(0).toInt(), 0);
    sqlite3_close(other);

    EXPECT_EQ(count(indexCount), schemaIndexCount);
    EXPECT_EQ(count("select count(*) from sqlite_master where name = 'sqlite_stat1'"), 1);
    HostDatabase::closeAll();
    const QByteArray upgraded = fileBytes();
    EXPECT_EQ(count(indexCount), schemaIndexCount);
    HostDatabase::closeAll();
    EXPECT_TRUE(fileBytes() == upgraded);
}

// ---- failures ------------------------------------------------------------------------------

TEST(HostDatabaseErrors, RejectedSqlCarriesTheDatabasesMessageAndTheConnectionGoesOn)
{
    TempSqliteFile file("CREATE TABLE t_Item (FItemID INTEGER);");
    const auto db = file.open();
    // What the translation leaves alone (TOP n PERCENT) reaches the database, which says what is wrong.
    for (const auto& [sql, told] : {std::pair{"select u9.FX from t_Item u1", "no such column: u9.FX"},
                                    std::pair{"select top 50 percent FItemID from t_Item", "syntax error"}}) {
        const com::ComError error = raised([&] { db->executeTable(sql); });
        EXPECT_EQ(error.number(), com::ADO_PROVIDER_ERROR);
        EXPECT_TRUE(error.description().contains(told)) << error.description().toStdString();
    }
    EXPECT_TRUE(db->executeTable("select FItemID from t_Item").returnsRows);
}

// The connection string's bad inputs: each is told, and no file appears or changes.
TEST(HostDatabaseErrors, AMissingFileAFolderOrAFileThatIsNoDatabaseIsReportedAndNothingCreated)
{
    TempSqliteFile folder;
    const QString missing = folder.folder() + QStringLiteral("/缺少.db");
    const QString notes = folder.folder() + QStringLiteral("/notes.db");
    QFile text(notes);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("These are plain notes, long enough to fill a database header. ").repeated(20));
    text.close();
    const QString device = testsupport::makeSpecialFile(folder.folder(), QStringLiteral("device.db"));
    ASSERT_FALSE(device.isEmpty());
    const QStringList before = QDir(folder.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const std::tuple<QString, QString, QString> cases[] = {
        {missing, QStringLiteral("数据库文件不存在"), missing},
        {folder.folder(), QStringLiteral("不是数据库文件"), folder.folder()},
        {device, QStringLiteral("不是数据库文件"), device},
        {notes, QStringLiteral("file is not a database"), notes},
        {QStringLiteral("  "), QStringLiteral("连接字符串为空"), QString()},
        {QStringLiteral("Data Source=;Busy Timeout=50"), QStringLiteral("没有指出数据库文件"), QString()},
        {QStringLiteral("Data Source=%1;Busy Timeout=soon").arg(folder.path()), QStringLiteral("而不是“soon”"), QString()},
        {QStringLiteral("Data Source=%1;Busy Timeout=-1").arg(folder.path()), QStringLiteral("而不是“-1”"), QString()},
        // FreeTDS is registered on these machines; nothing listens on port 1: it fails without hanging.
        {QStringLiteral("DRIVER={NoSuchDriver};SERVER=x"), QStringLiteral("NoSuchDriver"), QString()},
        {QStringLiteral("DRIVER={FreeTDS};SERVER=127.0.0.1;PORT=1;DATABASE=x;TDS_Version=7.4"), QStringLiteral("无法连接 ODBC 数据源"), QString()}};
    for (const auto& [connection, told, named] : cases) {
        const QString message = raised([&] { HostDatabase::open(connection); }).description();
        EXPECT_TRUE(message.contains(told) && message.contains(named)) << message.toStdString();
        EXPECT_EQ(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
}

// Another program holds the file: a second, raw sqlite3 connection in an exclusive transaction.
TEST(HostDatabaseErrors, OpeningOrRunningWhileLockedFailsClearlyThenWorksOnceFree)
{
    TempSqliteFile file{"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"};
    const QString connection = QStringLiteral("Data Source=%1;Busy Timeout=50").arg(file.path());
    const auto db = HostDatabase::open(connection);
    EXPECT_EQ(db->target().busyTimeoutMs, 50);
    db->executeTable("select a from t");  // prepared and cached before the lock
    HostDatabase::closeAll();  // the next open makes a new connection; db keeps its own
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString opening = raised([&] { HostDatabase::open(connection); }).description();
    EXPECT_TRUE(opening.contains("database is locked") && opening.contains(QString::fromUtf8("数据库正被其他程序占用")))
        << opening.toStdString();
    for (const char* sql : {"select a from t", "update t set a = 2"})
        EXPECT_TRUE(raised([&] { db->executeTable(sql); }).description().contains("database is locked")) << sql;
    sqlite3_close(other);  // rolls back and lets go
    EXPECT_EQ(db->executeTable("update t set a = 3").rowsAffected, 1);
    EXPECT_EQ(HostDatabase::open(connection)->executeTable("select a from t").rows.at(0).at(0).toLongLong(), 3);
}

} // namespace
} // namespace hostdb

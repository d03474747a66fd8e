/*
 * Runs SQL statements on one PostgreSQL connection through libpq and returns the rows as text. The
 * constructor connects or throws, and failures reach callers as StorageError. Nothing here locks,
 * so callers must take turns on a connection.
 */
#include "server/PostgresConnection.h"

#include <libpq-fe.h>

namespace lb {

namespace {

// libpq's messages can quote the address, which may hold a password: keep only its first line.
std::string FirstLine(const char* message) {
    std::string text = message ? message : "";
    return text.substr(0, text.find('\n'));
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) {
    conn_ = PQconnectdb(url.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. The destructor
        // does not run when a constructor throws, hence the cleanup here.
        const std::string why = conn_ ? FirstLine(PQerrorMessage(conn_)) : "out of memory";
        PQfinish(conn_);
        throw StorageError("cannot reach PostgreSQL: " + why);
    }
    Query("SET client_min_messages = warning", {});
}

PostgresConnection::~PostgresConnection() { PQfinish(conn_); }

std::vector<Row> PostgresConnection::Query(std::string_view sql, const std::vector<std::string>& params) {
    // The statement during which the link drops still fails; this check lets a later one
    // reconnect.
    if (PQstatus(conn_) != CONNECTION_OK) {
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) throw StorageError("PostgreSQL is out of reach");
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& p : params) {
        // These pointers stay valid because params outlives the call.
        values.push_back(p.c_str());
        lengths.push_back(static_cast<int>(p.size()));
    }
    const std::string text(sql);
    PGresult* result = PQexecParams(conn_, text.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                                    lengths.data(), nullptr, 0);
    // Frees the result on every way out, including the throw below.
    struct Clear {
        PGresult* r;
        ~Clear() { PQclear(r); }
    } clear{result};
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    // BEGIN or a plain INSERT ends as COMMAND_OK with no rows; SELECT and RETURNING give
    // TUPLES_OK.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw StorageError("a statement failed: " + FirstLine(PQerrorMessage(conn_)));
    std::vector<Row> rows;
    const int count = PQntuples(result), columns = PQnfields(result);
    rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        Row row;
        // A SQL NULL comes back as an empty string.
        for (int c = 0; c < columns; ++c)
            row.emplace_back(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace lb

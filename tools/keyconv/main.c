/*
 * wabo-keyconv: converts an SQLite database file that carries an encryption
 * key into a plain file and back. Linked against SQLCipher; the program
 * itself never is. The key is read from standard input (first line), never
 * taken from the command line.
 *
 *   wabo-keyconv decrypt KEYED_IN PLAIN_OUT
 *   wabo-keyconv encrypt PLAIN_IN KEYED_OUT
 *
 * Exit code 0 on success; a German message on standard error otherwise.
 */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int fail(const char *msg, sqlite3 *db)
{
    fprintf(stderr, "%s%s%s\n", msg, db ? ": " : "", db ? sqlite3_errmsg(db) : "");
    if (db)
        sqlite3_close(db);
    return 1;
}

static char *sql_quote(const char *s)
{
    /* A single-quoted SQL literal of s. */
    size_t n = strlen(s), i, j = 0;
    char *out = malloc(2 * n + 3);
    if (!out)
        return NULL;
    out[j++] = '\'';
    for (i = 0; i < n; ++i) {
        if (s[i] == '\'')
            out[j++] = '\'';
        out[j++] = s[i];
    }
    out[j++] = '\'';
    out[j] = 0;
    return out;
}

int main(int argc, char **argv)
{
    char key[1024];
    sqlite3 *db = NULL;
    int decrypt, rc;
    char *qout, *qkey, *sql;
    size_t len;

    if (argc != 4 || (strcmp(argv[1], "decrypt") != 0 && strcmp(argv[1], "encrypt") != 0)) {
        fprintf(stderr, "Aufruf: wabo-keyconv decrypt|encrypt EINGABE AUSGABE (Schlüssel auf der Standardeingabe)\n");
        return 2;
    }
    decrypt = strcmp(argv[1], "decrypt") == 0;
    if (!fgets(key, sizeof key, stdin))
        return fail("Kein Schlüssel angegeben", NULL);
    len = strlen(key);
    /* A line that fills the buffer without its end would be cut short: a
     * file keyed with a shortened key could not be opened with the real one. */
    if (len == sizeof key - 1 && key[len - 1] != '\n' && !feof(stdin)) {
        memset(key, 0, sizeof key);
        return fail("Der Schlüssel ist zu lang", NULL);
    }
    while (len > 0 && (key[len - 1] == '\n' || key[len - 1] == '\r'))
        key[--len] = 0;
    if (len == 0)
        return fail("Leerer Schlüssel", NULL);
    if (access(argv[3], F_OK) == 0)
        return fail("Die Ausgabedatei existiert schon", NULL);

    if (access(argv[2], R_OK) != 0)
        return fail("Die Eingabedatei existiert nicht", NULL);
    /* CREATE is needed so that ATTACH can make the output file. */
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, NULL) != SQLITE_OK)
        return fail("Die Eingabedatei kann nicht geöffnet werden", db);
    if (decrypt && sqlite3_key(db, key, (int)len) != SQLITE_OK)
        return fail("Der Schlüssel kann nicht gesetzt werden", db);
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", NULL, NULL, NULL) != SQLITE_OK)
        return fail(decrypt ? "Falscher Schlüssel oder keine Datenbank" : "Keine lesbare Datenbank", db);

    qout = sql_quote(argv[3]);
    qkey = sql_quote(key);
    if (!qout || !qkey)
        return fail("Kein Speicher", db);
    sql = malloc(strlen(qout) + strlen(qkey) + 64);
    if (!sql)
        return fail("Kein Speicher", db);
    sprintf(sql, "ATTACH DATABASE %s AS wabo_out KEY %s", qout, decrypt ? "''" : qkey);
    memset(qkey, 0, strlen(qkey));
    free(qkey);
    memset(key, 0, sizeof key);
    rc = sqlite3_exec(db, sql, NULL, NULL, NULL);
    memset(sql, 0, strlen(sql));
    free(sql);
    free(qout);
    if (rc != SQLITE_OK) {
        unlink(argv[3]);
        return fail("Die Ausgabedatei kann nicht angelegt werden", db);
    }
    if (sqlite3_exec(db, "SELECT sqlcipher_export('wabo_out')", NULL, NULL, NULL) != SQLITE_OK) {
        sqlite3_exec(db, "DETACH DATABASE wabo_out", NULL, NULL, NULL);
        unlink(argv[3]);
        return fail("Die Umwandlung ist fehlgeschlagen", db);
    }
    /* The output counts only when it is complete and closed cleanly. */
    if (sqlite3_exec(db, "DETACH DATABASE wabo_out", NULL, NULL, NULL) != SQLITE_OK
        || sqlite3_close(db) != SQLITE_OK) {
        unlink(argv[3]);
        return fail("Die Ausgabedatei kann nicht abgeschlossen werden", NULL);
    }
    return 0;
}

#include "db/ServerSql.h"

#include <QRegularExpression>

namespace ServerSql {

namespace {
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Marks every character that lies inside a quoted literal or identifier.
QVector<bool> quotedMask(const QString &sql)
{
    QVector<bool> mask(sql.size(), false);
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            mask[i] = true;
            if (c == quote) {
                // A doubled quote stays inside the literal.
                if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                    mask[i + 1] = true;
                    ++i;
                } else {
                    quote = QChar();
                }
            }
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
            mask[i] = true;
        }
    }
    return mask;
}
} // namespace

QString stripTrailingSemicolon(const QString &sql)
{
    QString s = sql;
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    if (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

int findWord(const QString &sql, const QString &word, int from)
{
    const QVector<bool> mask = quotedMask(sql);
    int pos = from;
    while (true) {
        pos = sql.indexOf(word, pos, Qt::CaseInsensitive);
        if (pos < 0)
            return -1;
        const int end = pos + word.size();
        const bool startOk = pos == 0 || !isIdentChar(sql.at(pos - 1));
        const bool endOk = end >= sql.size() || !isIdentChar(sql.at(end));
        if (startOk && endOk && !mask.at(pos))
            return pos;
        pos = end;
    }
}

QString replaceRowidInSelectList(const QString &sql)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!lead.match(sql).hasMatch())
        return sql;
    const int from = findWord(sql, QStringLiteral("from"));
    const int limit = from < 0 ? sql.size() : from;
    QString out = sql;
    int pos = 0;
    while (true) {
        pos = findWord(out, QStringLiteral("rowid"), pos);
        const int curLimit = limit - (sql.size() - out.size());
        if (pos < 0 || pos >= curLimit)
            break;
        // A bare "rowid" item keeps its name, as SQLite gives it.
        int before = pos - 1;
        while (before >= 0 && out.at(before).isSpace())
            --before;
        int after = pos + 5;
        while (after < out.size() && out.at(after).isSpace())
            ++after;
        const bool itemStart = (before >= 0 && out.at(before) == QLatin1Char(','))
            || out.left(before + 1).trimmed().endsWith(QLatin1String("select"), Qt::CaseInsensitive)
            || out.left(before + 1).trimmed().endsWith(QLatin1String("distinct"), Qt::CaseInsensitive);
        const bool itemEnd = after >= out.size() || out.at(after) == QLatin1Char(',')
            || findWord(out, QStringLiteral("from"), after) == after;
        const QString repl = itemStart && itemEnd ? QStringLiteral("1 AS rowid") : QStringLiteral("1");
        out.replace(pos, 5, repl);
        pos += repl.size();
    }
    return out;
}

bool startsWithRowidStar(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*select\\s+rowid\\s*,\\s*\\*"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

QString numberPlaceholders(const QString &sql)
{
    const QVector<bool> mask = quotedMask(sql);
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    for (int i = 0; i < sql.size(); ++i) {
        if (sql.at(i) == QLatin1Char('?') && !mask.at(i))
            out += QLatin1Char('$') + QString::number(++n);
        else
            out += sql.at(i);
    }
    return out;
}

} // namespace ServerSql

#include "core/ZerlegeBemerkung.h"

#include "core/Dateisuche.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace globalsModule {

namespace {

enum Section { None = -1, Neig = 0, Noten = 1, Entw = 2, Ende = 3 };

struct Line {
    int start = 0;    // first character of the line
    int end = 0;      // position of its line end (or the text's end)
};

QList<Line> linesOf(const QString &text)
{
    QList<Line> out;
    const int n = int(text.size());
    int pos = 0;
    while (true) {
        int e = pos;
        while (e < n && text.at(e) != QLatin1Char('\n') && text.at(e) != QLatin1Char('\r'))
            ++e;
        out << Line{pos, e};
        if (e >= n)
            break;
        pos = e + 1;
        if (text.at(e) == QLatin1Char('\r') && pos < n && text.at(pos) == QLatin1Char('\n'))
            ++pos;
    }
    return out;
}

// The line without blanks and an optional numbering ("1.", "2)", "a)") in
// front.
QString withoutNumbering(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(?:(?:\\d+|[a-z])[.)]\\s+)?"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString s = line;
    s.remove(re);
    return s;
}

// The section a line opens, and the position behind its colon. A key phrase
// opens a section only in a heading: it stands before the line's first colon,
// and either the colon ends the line or the line begins with the heading's
// own words ("Bemerkungen", "Bericht", "Neigungskurse"). So "Sie besuchte
// Neigungskurse: Chor" stays text.
Section headingOf(const QString &line, int *afterColon)
{
    static const QString kVermerke = QStringLiteral("Vermerke zur Schullaufbahn");
    const QString stripped = withoutNumbering(line);
    if (stripped.startsWith(kVermerke, Qt::CaseInsensitive))
        return Ende;
    const int colon = int(line.indexOf(QLatin1Char(':')));
    *afterColon = colon + 1;
    if (colon < 0)
        return None;
    const QString head = line.left(colon);
    const bool ownLine = line.mid(colon + 1).trimmed().isEmpty();
    const bool headingWords = stripped.startsWith(QLatin1String("Bemerkungen"), Qt::CaseInsensitive)
        || stripped.startsWith(QLatin1String("Bericht"), Qt::CaseInsensitive)
        || stripped.startsWith(QLatin1String("Neigungskurse"), Qt::CaseInsensitive);
    if (!ownLine && !headingWords)
        return None;
    if (head.contains(kVermerke, Qt::CaseInsensitive))
        return Ende;
    if (head.contains(QLatin1String("Neigungskurse"), Qt::CaseInsensitive))
        return Neig;
    if (head.contains(QLatin1String("Bemerkungen zu den"), Qt::CaseInsensitive))
        return Noten;
    if (head.contains(QLatin1String("Bericht zur"), Qt::CaseInsensitive))
        return Entw;
    return None;
}

} // namespace

void ZerlegeBem1(const QString &text, QString &bemNeig, QString &bemNoten, QString &bemEntw)
{
    QString parts[3];
    bool opened[3] = {false, false, false};
    Section current = None;
    int partStart = 0;
    auto finish = [&](int end) {
        if (current < Neig || current > Entw)
            return;
        parts[current] = text.mid(partStart, end - partStart);
    };
    for (const Line &l : linesOf(text)) {
        int afterColon = 0;
        const Section s = headingOf(text.mid(l.start, l.end - l.start), &afterColon);
        if (s == None)
            continue;
        // A part has one heading: a later line that looks like the heading of
        // a part already begun ("Teilnahme an folgenden Neigungskursen:")
        // is the user's text and stays in the part where it stands.
        if (s != Ende && opened[s])
            continue;
        finish(l.start);
        if (s == Ende) {
            current = Ende;
            break;
        }
        current = s;
        opened[s] = true;
        partStart = l.start + afterColon;
    }
    if (current != Ende)
        finish(int(text.size()));
    bemNeig = parts[Neig].trimmed();
    bemNoten = parts[Noten].trimmed();
    bemEntw = parts[Entw].trimmed();
}

bool ZerlegeBemerkung(const QString &file, QString &bemNeig, QString &bemNoten, QString &bemEntw,
                      const QString &kind)
{
    bemNeig.clear();
    bemNoten.clear();
    bemEntw.clear();
    QFile f;
    if (!DateiverwaltungUa::oeffneDatei(f, file, QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    f.close();
    const char *encoding = "UTF-8";
    if (kind.compare(QLatin1String("Win"), Qt::CaseInsensitive) == 0)
        encoding = "windows-1252";
    else if (kind.compare(QLatin1String("Mac"), Qt::CaseInsensitive) == 0)
        encoding = "macintosh";
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ZerlegeBem1(text, bemNeig, bemNoten, bemEntw);
    return true;
}

} // namespace globalsModule

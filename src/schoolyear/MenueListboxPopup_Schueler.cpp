// Student group pop-ups, student lists and the name order.
#include "schoolyear/MenueListboxPopup.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QComboBox>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace MenueListboxPopup {

namespace {
void ensureColumns(QTableWidget *list, int n)
{
    if (list->columnCount() < n)
        list->setColumnCount(n);
}

void setCell(QTableWidget *list, int row, int column, const QString &text)
{
    list->setItem(row, column, new QTableWidgetItem(text));
}

bool namensteile(qint64 nr, Schuelerdat::NameParts *parts);

// Adds one row per number: number, surname as shown, first name. A number
// without a student row is skipped.
void fillRows(QTableWidget *list, const QList<qint64> &numbers)
{
    ensureColumns(list, 3);
    for (qint64 nr : numbers) {
        Schuelerdat::NameParts parts;
        if (!namensteile(nr, &parts))
            continue;
        const QString shown = Schuelerdat::nameForm3(parts);
        const int comma = shown.indexOf(QLatin1Char(','));
        const int row = list->rowCount();
        list->insertRow(row);
        setCell(list, row, 0, QString::number(nr));
        setCell(list, row, 1, comma < 0 ? shown : shown.left(comma));
        setCell(list, row, 2, comma < 0 ? QString() : shown.mid(comma + 2));
    }
}

// Name and first name of a student; false when there is no student row.
bool namensteile(qint64 nr, Schuelerdat::NameParts *parts)
{
    if (!globalsModule::WaboDb)
        return false;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ?"), {nr});
    if (!rs.isValid() || rs.eof())
        return false;
    parts->name = rs.text(0);
    parts->vorname = rs.text(1);
    return true;
}

bool beginsWith(const QString &prognose, QChar letter)
{
    return !prognose.isEmpty() && prognose.at(0).toLower() == letter.toLower();
}
} // namespace

// --- Name order ----------------------------------------------------------

QString Falte(const QString &name)
{
    QString s = name;
    s.replace(QStringLiteral("Ä"), QStringLiteral("Ae"));
    s.replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    s.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return s;
}

void Sortiere(QStringList &names, QList<qint64> &numbers)
{
    for (QString &n : names)
        n = Falte(n);
    // Only pairs are sorted; should the lists differ in length, the surplus
    // entries stay behind them unchanged.
    const int n = int(qMin(names.size(), numbers.size()));
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
        return QString::compare(names.at(a), names.at(b), Qt::CaseInsensitive) < 0;
    });
    QStringList sortedNames;
    QList<qint64> sortedNumbers;
    for (int i : order) {
        sortedNames.append(names.at(i));
        sortedNumbers.append(numbers.at(i));
    }
    for (int i = 0; i < n; ++i) {
        names[i] = sortedNames.at(i);
        numbers[i] = sortedNumbers.at(i);
    }
}

namespace {
void appendStudent(qint64 nr, QStringList &names, QList<qint64> &numbers)
{
    Schuelerdat::NameParts parts;
    if (!namensteile(nr, &parts))
        return;   // a number without a student row is skipped
    numbers.append(nr);
    names.append(Schuelerdat::nameForm4(parts));
}
} // namespace

void SortiereSchueler(const QString &query, const QVariantList &params, QStringList &names,
                      QList<qint64> &numbers)
{
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(query, params);
    if (!rs.isValid() || rs.rowCount() < 1)
        return;
    for (; !rs.eof(); rs.moveNext())
        appendStudent(rs.integer(QStringLiteral("SchNummer")), names, numbers);
    Sortiere(names, numbers);
}

void SortiereSchueler1(RecordSet &records, QStringList &names, QList<qint64> &numbers)
{
    names.clear();
    numbers.clear();
    for (; !records.eof(); records.moveNext())
        appendStudent(records.integer(QStringLiteral("SchNummer")), names, numbers);
    Sortiere(names, numbers);
}

void LocateSchueler(QTableWidget *list, const QString &letter)
{
    const int rows = list->rowCount();
    auto setBold = [list](int row, bool bold) {
        if (QTableWidgetItem *item = list->item(row, 1)) {
            QFont f = item->font();
            if (f.bold() != bold) {
                f.setBold(bold);
                item->setFont(f);
            }
        }
    };
    for (int j = 0; j < rows; ++j)
        setBold(j, false);
    if (letter.size() != 1)
        return;
    bool first = true;
    for (int j = 0; j < rows; ++j) {
        QTableWidgetItem *item = list->item(j, 1);
        const QString text = item ? item->text() : QString();
        const bool match = !text.isEmpty() && text.left(1).compare(letter, Qt::CaseInsensitive) == 0;
        setBold(j, match);
        if (match && first) {
            first = false;
            const int top = qMax(0, j - 2);
            // Scrolled through a visible column: the number column 0 is
            // often hidden, and a table does not scroll to a hidden cell.
            int column = 1;
            while (column < list->columnCount() && list->isColumnHidden(column))
                ++column;
            if (column >= list->columnCount())
                column = 0;
            list->scrollTo(list->model()->index(top, column), QAbstractItemView::PositionAtTop);
        }
    }
}

// --- Group pop-ups and lists ---------------------------------------------

void PopFuellSch(QComboBox *popup)
{
    using namespace Jahrgaenge_Klassen;
    QString klassen;
    SuchKlassen(klassen);
    QStringList entries{QString(), QStringLiteral("alle Schüler")};
    for (int i = 1; i <= AnzKlass && i <= 12; ++i)
        entries.append(Klassen[i]);
    entries.append(QStringLiteral("Förderbedarf"));
    if (KlStufe >= 8)
        entries << QStringLiteral("SEK II") << QStringLiteral("MSA") << QStringLiteral("ESA")
                << QStringLiteral("ohne Abschluss");
    popup->addItems(entries);
    if (StS)
        popup->addItem(QStringLiteral("Inklusionssch."));
    else if (KlStufe == 10)
        popup->addItem(QStringLiteral("MSA-Prüflinge"));
    popup->setCurrentIndex(0);
}

void PopSchAuswahl(QComboBox *popup, QTableWidget *list)
{
    using namespace Jahrgaenge_Klassen;
    const int p = popup->currentIndex();
    const QString chosen = popup->currentText();
    const int n = AnzKlass;
    QStringList names;
    QList<qint64> numbers;
    if (globalsModule::WaboDb) {
        Database &db = *globalsModule::WaboDb;
        RecordSet rs = db.select(
            QStringLiteral("SELECT SchNummer, Klasse, Status, MSAPruefung FROM Schueler WHERE Jahrgang = ?"), {Jhrg});
        QSet<qint64> foerdern;
        if (p == n + 2) {
            RecordSet f = db.select(QStringLiteral("SELECT DISTINCT SchNummer FROM Foerdern"));
            for (; f.isValid() && !f.eof(); f.moveNext())
                foerdern.insert(f.integer(0));
        }
        for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
            const qint64 nr = rs.integer(QStringLiteral("SchNummer"));
            auto prognose = [&] { return Prognosen::HoleLetztePrognose(nr, stufe, true); };
            bool member = false;
            if (p == 0 || p == 1)
                member = true;
            else if (p >= 2 && p <= n + 1)
                member = rs.text(QStringLiteral("Klasse")).compare(chosen, Qt::CaseInsensitive) == 0;
            else if (p == n + 2)
                member = foerdern.contains(nr);
            else if (p == n + 3)
                member = KlStufe <= 7 ? !rs.text(QStringLiteral("Status")).isEmpty() : beginsWith(prognose(), u'S');
            else if (p == n + 4)
                member = beginsWith(prognose(), u'M');
            else if (p == n + 5)
                member = beginsWith(prognose(), u'E');
            else if (p == n + 6)
                member = beginsWith(prognose(), u'o');
            else if (p == n + 7)
                member = StS ? !rs.text(QStringLiteral("Status")).isEmpty()
                             : !rs.text(QStringLiteral("MSAPruefung")).isEmpty();
            if (member)
                appendStudent(nr, names, numbers);
        }
    }
    Sortiere(names, numbers);
    list->setRowCount(0);
    fillRows(list, numbers);
}

void ListFuellSch(QTableWidget *list, int &count)
{
    using namespace Jahrgaenge_Klassen;
    list->setRowCount(0);
    count = 0;
    if (!globalsModule::WaboDb)
        return;
    const QString jahrgang = globalsModule::archiv2 ? Jhrg + QStringLiteral("(A)") : Jhrg;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT SchNummer, Name, Vorname FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    if (!rs.isValid())
        return;
    QStringList names;
    QList<qint64> numbers;
    SortiereSchueler1(rs, names, numbers);
    fillRows(list, numbers);
    count = list->rowCount();
}

bool SchVorwahl(QTableWidget *list)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        for (int column = 0; column < list->columnCount(); ++column) {
            if (QTableWidgetItem *item = list->item(row, column); item && item->isSelected())
                return true;
        }
    }
    ui().showMessage(QStringLiteral("Es sind keine Schüler ausgewählt"));
    return false;
}

QString NameKurz(const QString &name)
{
    if (name.left(7) == QLatin1String("von der"))
        return QStringLiteral("v.d.") + name.mid(8);
    if (name.startsWith(QLatin1String("von ")))
        return QStringLiteral("v.") + name.mid(4);
    return name;
}

void eintrag(int limit, RecordSet &records, QTableWidget *list, int &counter)
{
    list->setRowCount(0);
    ensureColumns(list, 4);
    while (counter < limit && !records.eof()) {
        const int row = list->rowCount();
        list->insertRow(row);
        ++counter;
        setCell(list, row, 0, QString::number(records.integer(QStringLiteral("SchNummer"))));
        setCell(list, row, 1, records.text(QStringLiteral("Name")));
        setCell(list, row, 2, records.text(QStringLiteral("Vorname")));
        setCell(list, row, 3, records.text(QStringLiteral("Klasse")));
        records.moveNext();
    }
}

void eintrag2(int limit, const QList<qint64> &numbers, QTableWidget *list, int &index)
{
    list->setRowCount(0);
    ensureColumns(list, 4);
    const int last = int(numbers.size()) - 1;
    while (index < limit && index < last) {
        ++index;
        const qint64 nr = numbers.at(index);
        if (!globalsModule::WaboDb)
            continue;
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT Name, Vorname, Klasse FROM Schueler WHERE SchNummer = ?"), {nr});
        if (!rs.isValid() || rs.eof())
            continue;   // no student row: skipped
        const int row = list->rowCount();
        list->insertRow(row);
        setCell(list, row, 0, QString::number(nr));
        setCell(list, row, 1, NameKurz(rs.text(0)));
        setCell(list, row, 2, rs.text(1));
        setCell(list, row, 3, rs.text(2));
    }
}

} // namespace MenueListboxPopup

// The year-group menus, the new school year, the start window mark and the
// repair of empty student dates.

#include "shell/App.h"
#include "shell/Menu.h"
#include "shell/ShellServices.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QAction>
#include <QVariantMap>

namespace App {

namespace {
// The caption of the file menu shows the working context. Loading a year
// group re-applies the menu texts it keeps, so the caption is kept there too.
void setzeDateimenue(const QString &caption)
{
    Jahrgaenge_Klassen::Menues.FileMenu = caption;
    Menu::instance().setCaption(QStringLiteral("FileMenu"), caption);
}
} // namespace

bool jahrgangAusText(const QString &text, QString *name, int *hj, QString *stufe)
{
    // The stage part is the last bracket pair: "Klasse (alt) (7/2)" names
    // the year group "Klasse (alt)".
    const int c = text.lastIndexOf(QLatin1Char(')'));
    const int b = c > 0 ? text.lastIndexOf(QLatin1Char('('), c) : -1;
    if (b < 0 || c < b + 2)
        return false;
    const QString innen = text.mid(b + 1, c - b - 1);
    QString code = innen;
    code.remove(QLatin1Char('/'));
    if (code.size() == 2)
        code.prepend(QLatin1Char('0'));
    bool ok = false;
    const int halb = innen.right(1).toInt(&ok);
    if (!ok)
        return false;
    if (name)
        *name = text.left(b).trimmed();
    if (hj)
        *hj = halb;
    if (stufe)
        *stufe = code;
    return true;
}

QString jahrgangText(const JahrgangEintrag &e)
{
    return e.name + QStringLiteral(" (") + Jahrgaenge_Klassen::StufeHj(e.stufe) + QLatin1Char(')');
}

bool jahrgangDesEintrags(const QString &arrayName, int index, QString *name, int *hj, QString *stufe)
{
    QAction *a = Menu::instance().item(arrayName, index);
    if (!a)
        return false;
    const QVariantMap data = a->data().toMap();
    if (data.contains(QStringLiteral("name")) && data.contains(QStringLiteral("stufe"))) {
        const QString code = data.value(QStringLiteral("stufe")).toString();
        if (name)
            *name = data.value(QStringLiteral("name")).toString();
        if (stufe)
            *stufe = code;
        if (hj)
            *hj = code.right(1).toInt();
        return true;
    }
    return jahrgangAusText(a->text(), name, hj, stufe);
}

void fuelleJahrgangsmenues(const QList<JahrgangEintrag> &laden, const QList<JahrgangEintrag> &neu)
{
    Menu &menu = Menu::instance();
    auto fuelle = [&menu](const QString &array, const QList<JahrgangEintrag> &eintraege) {
        int n = 0;
        for (const JahrgangEintrag &e : eintraege) {
            // A year group past class 10 has left the school: no entry
            // "11/1" for it.
            if (e.stufe.left(2).toInt() > 10)
                continue;
            QAction *a = n < menu.members(array).size() ? menu.item(array, n) : menu.appendMember(array);
            a->setText(jahrgangText(e));
            a->setData(QVariantMap{{QStringLiteral("name"), e.name}, {QStringLiteral("stufe"), e.stufe}});
            a->setVisible(true);
            ++n;
        }
        // A second filling (after the school record was saved) may find
        // fewer year groups: members left over from the first one must not
        // offer a year group that is gone.
        const QList<QAction *> alle = menu.members(array);
        for (int i = n; i < alle.size(); ++i) {
            QAction *a = alle.at(i);
            a->setData(QVariant());
            if (i == 0)
                a->setText(array == QLatin1String("NeuJahrgang") ? QStringLiteral("Ohne Titel") : QString());
            else
                a->setVisible(false);
        }
    };
    fuelle(QStringLiteral("jahrgang"), laden);
    fuelle(QStringLiteral("NeuJahrgang"), neu);
}

void jahrgang(int index)
{
    if (!globalsModule::schuleOk)
        return;
    // A window that refuses to close keeps the whole context as it is.
    if (!schliesseDokumentfenster(true))
        return;
    Jahrgaenge_Klassen::neuesSchuljahr = false;
    Menu &menu = Menu::instance();
    setzeDateimenue(QStringLiteral("Jahrgang ") + menu.caption(QStringLiteral("jahrgang"), index));
    QString name, stufe;
    int hj = 0;
    if (jahrgangDesEintrags(QStringLiteral("jahrgang"), index, &name, &hj, &stufe)) {
        Jahrgaenge_Klassen::Jhrg = name;
        Jahrgaenge_Klassen::Hj = hj;
        Jahrgaenge_Klassen::stufe = stufe;
    }
    services().jahrgDatenLesen();
    const QString &ohneMarke = globalsModule::SchuleOhneStartfensterMarke;
    const bool schuleOhneMarke =
        !ohneMarke.isEmpty() && globalsModule::SchuleKurz1.compare(ohneMarke, Qt::CaseInsensitive) == 0;
    if (!Jahrgaenge_Klassen::Jhrg.isEmpty() && !globalsModule::tarvel && !schuleOhneMarke)
        StartfensterUpdate(Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe.left(2), Jahrgaenge_Klassen::Hj);
    kontextGeaendert();
}

void NeuJahrgang(int index)
{
    if (!schliesseDokumentfenster(false))
        return;
    Menu &menu = Menu::instance();
    setzeDateimenue(QStringLiteral("Jahrgang ") + menu.caption(QStringLiteral("NeuJahrgang"), index));
    Jahrgaenge_Klassen::neuesSchuljahr = true;
    QString name, stufe;
    int hj = 0;
    if (jahrgangDesEintrags(QStringLiteral("NeuJahrgang"), index, &name, &hj, &stufe)) {
        Jahrgaenge_Klassen::Jhrg = name;
        Jahrgaenge_Klassen::Hj = hj;
        Jahrgaenge_Klassen::stufe = stufe;
    }
    Jahrgaenge_Klassen::stu = Jahrgaenge_Klassen::stufe.left(2);
    Jahrgaenge_Klassen::KlStufe = Jahrgaenge_Klassen::stu.toInt();

    Database *db = globalsModule::WaboDb.get();
    RecordSet rs = db ? db->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"),
                                   {Jahrgaenge_Klassen::Jhrg})
                      : RecordSet();
    if (rs.isValid() && !rs.eof()) {
        globalsModule::Schulform2 = rs.text(QStringLiteral("JahrgSchulform"));
        Faechernamen::W_P = rs.text(QStringLiteral("WP_1")).trimmed().toInt();
        Jahrgaenge_Klassen::StS = globalsModule::Schulform2 == QLatin1String("StS");
        menu.setCaption(QStringLiteral("Klassenkurse"), QStringLiteral("Teilungskurse <- Schüler"));
        globalsModule::beginn = rs.text(QStringLiteral("JahrgBeginn"));
        services().neuesSchuljahrNachlesen();
    }
    // Half-year, class level and the flag changed: the enabling follows at
    // once (shortcuts included); "Kurs <- Schülerniveau" then follows the
    // school type of the year group until the next enabling decides again.
    kontextGeaendert();
    if (rs.isValid() && !rs.eof())
        menu.setEnabled(QStringLiteral("Niveau"), Jahrgaenge_Klassen::StS);
}

int startfensterZeile(const QString &klassenstufe)
{
    bool ok = false;
    const double v = klassenstufe.trimmed().toDouble(&ok);
    if (!ok || !(v > -100 && v < 100))
        return -1;
    const int d = int(10.0 - v); // fraction dropped
    return d >= 0 && d <= 5 ? d : -1;
}

void StartfensterUpdate(const QString &name, const QString &klassenstufe, int zelle)
{
    services().startfensterMarkieren(name, startfensterZeile(klassenstufe), zelle);
}

void Datumskorrektur()
{
    Database *db = globalsModule::WaboDb.get();
    if (!db)
        return;
    // Rows are found by their key, so the repair works on server databases too.
    RecordSet rs = db->trySelect(QStringLiteral("SELECT SchNummer, Gebtag, Eintritt, Abgang FROM Schueler"));
    if (!rs.isValid())
        return;
    Transaction t(*db);
    const QString leer = QStringLiteral("1900-01-01");
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.integer(0);
        // Column names come from this fixed list only.
        for (const char *spalte : {"Gebtag", "Eintritt", "Abgang"}) {
            if (rs.text(QLatin1String(spalte)).isEmpty())
                db->execute(QStringLiteral("UPDATE Schueler SET %1 = ? WHERE SchNummer = ?").arg(QLatin1String(spalte)),
                            {leer, id});
        }
    }
    t.commit(); // reports "Datenbankfehler: ..." and rolls back on failure
}

} // namespace App

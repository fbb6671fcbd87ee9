// The grade page's layout in the student window: the grade grid's places,
// the frames, the control sets, the event bindings, the tab walk, the
// competence markers, the text size of the grid, the grade-deletion block and
// the support-need field of page 1.

#include "SchoolFixture.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "controls/RoundRectangle.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"

#include <QRegularExpression>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;

namespace {

void kontext()
{
    J::Jhrg = QStringLiteral("2018");
    J::StS = false;
    J::KlStufe = 7;
    J::Hj = 1;
    J::stufe = QStringLiteral("071");
    for (int i = 0; i < 4; ++i)
        J::Kls[i + 1] = QStringLiteral("%1%2").arg(6 + i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 + 1);
    J::AnzKlass = 0;
    globalsModule::IVK = globalsModule::IVKI = globalsModule::Basisklasse = false;
    Faechernamen::Fachreihe.clear();
    Faechernamen::WPBeginn[1] = 0;
    for (int g = 0; g < 7; ++g)
        Faechernamen::fachanzahl[g] = 0;
}

// A window whose pages load nothing and whose grade handlers record their calls.
class Fenster : public Schuelerdaten {
public:
    QStringList log;
    void SchDaten() override {}
    void VersDaten() override {}
    void NotenDaten() override {}
    bool N1_KeyDown(QLineEdit *f, const QString &k) override { return merke("KeyDown1", f, k); }
    bool N2_KeyDown(QLineEdit *f, const QString &k) override { return merke("KeyDown2", f, k); }
    bool N3_KeyDown(QLineEdit *f, const QString &k) override { return merke("KeyDown3", f, k); }
    bool N4_KeyDown(QLineEdit *f, const QString &k) override { return merke("KeyDown4", f, k); }
    void N1_TextChange(QLineEdit *f) override { merke("TextChange1", f); }
    void N2_TextChange(QLineEdit *f) override { merke("TextChange2", f); }
    void N3_TextChange(QLineEdit *f) override { merke("TextChange3", f); }
    void N4_TextChange(QLineEdit *f) override { merke("TextChange4", f); }
    void N1_LostFocus(QLineEdit *f) override { merke("LostFocus1", f); }
    void N2_LostFocus(QLineEdit *f) override { merke("LostFocus2", f); }
    void N3_LostFocus(QLineEdit *f) override { merke("LostFocus3", f); }
    void N4_LostFocus(QLineEdit *f) override { merke("LostFocus4", f); }

private:
    bool merke(const char *was, QLineEdit *f, const QString &k = {})
    {
        log << QStringLiteral("%1 %2%3").arg(QLatin1String(was), f->objectName(), k);
        return false;
    }
};

// A control's place in window coordinates: its page layer spans the window.
QRect fensterRect(const Schuelerdaten &w, const QWidget *c)
{
    const QWidget *schicht = c;
    while (schicht && !schicht->objectName().startsWith(QLatin1String("Seite")))
        schicht = schicht->parentWidget();
    return QRect(schicht ? c->mapTo(schicht, QPoint(0, 0)) : c->mapTo(&w, QPoint(0, 0)), c->size());
}

// Row table of the grid: label left, top, width; fields top; marker top.
struct Zeile {
    int fl, ft, fw, nt, mt;
};
const Zeile kZeilen[27] = {
    {208, 76, 104, 74, 73},  {208, 98, 104, 96, 97},   {208, 120, 104, 118, 118}, {208, 142, 104, 140, 141},
    {208, 164, 104, 162, 162}, {208, 186, 104, 184, 183}, {208, 208, 104, 206, 207}, {208, 230, 104, 228, 228},
    {208, 252, 104, 250, 251}, {208, 274, 104, 272, 269}, {208, 296, 104, 294, 293}, {208, 318, 104, 316, 317},
    {749, 74, 111, 74, 75},  {750, 96, 110, 96, 96},   {750, 118, 110, 118, 120}, {750, 140, 110, 140, 141},
    {750, 162, 110, 162, 164}, {750, 184, 111, 184, 182}, {750, 206, 112, 206, 206}, {472, 186, 120, 186, 187},
    {473, 76, 119, 76, 76},  {472, 98, 120, 98, 99},   {472, 120, 120, 120, 121}, {472, 142, 120, 142, 144},
    {472, 164, 120, 164, 163}, {472, 208, 120, 208, 208}, {472, 230, 120, 230, 231},
};

int erstesFeld(int row)
{
    return row <= 11 ? 322 : row <= 18 ? 869 : 598;
}

} // namespace

class TstSchuelerlayout : public QObject {
    Q_OBJECT
private slots:
    void init() { kontext(); }

    void raster()
    {
        Schuelerdaten w;
        for (int row = 0; row < 27; ++row) {
            const Zeile &z = kZeilen[row];
            const bool fett = row >= 19 && row <= 23;
            auto *fa = w.ctl<QLabel>("FA", row);
            QCOMPARE(fensterRect(w, fa), QRect(z.fl, z.ft, z.fw, 20));
            QCOMPARE(fa->text(), row == 14 || row == 15 || row >= 24 ? QString() : QStringLiteral(" "));
            QCOMPARE(fa->font().bold(), fett);
            const char *farbe = row == 16 ? "#2F5B11" : row >= 20 && row <= 24 ? "#910401" : "#000000";
            QVERIFY2(fa->styleSheet().contains(QLatin1String(farbe)), qPrintable(fa->objectName()));
            for (int k = 1; k <= 4; ++k) {
                auto *n = w.ctl<QLineEdit>(QStringLiteral("N%1").arg(k), row);
                QCOMPARE(fensterRect(w, n), QRect(erstesFeld(row) + 36 * (k - 1), z.nt, 36, 22));
                QCOMPARE(n->font().pointSize(), 11);
                QCOMPARE(n->font().bold(), fett);
                QVERIFY(!n->isReadOnly());
                QVERIFY(n->text().isEmpty());
                // Colours through the palette: no style sheet on the field or above it.
                QVERIFY(n->styleSheet().isEmpty());
                QCOMPARE(n->style(), QApplication::style());
                QCOMPARE(n->palette().color(QPalette::Base), QColor(Qt::white));
                QCOMPARE(n->palette().color(QPalette::Text), QColor(Qt::black));
                // The fields lie above the page's other controls, and none of
                // these overlaps a field (shown or not).
                QVERIFY(n->testAttribute(Qt::WA_OpaquePaintEvent) || n->autoFillBackground());
                const auto geschwister = n->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
                for (QWidget *g : geschwister) {
                    if (g->objectName().contains(QRegularExpression(QStringLiteral("^N[1-4]_"))))
                        continue;
                    QVERIFY2(!g->geometry().intersects(n->geometry()),
                             qPrintable(g->objectName() + QLatin1String(" / ") + n->objectName()));
                    QVERIFY2(geschwister.indexOf(g) < geschwister.indexOf(n), qPrintable(g->objectName()));
                }
            }
            auto *bar = w.ctl<RoundRectangle>("Recbil", row);
            QCOMPARE(fensterRect(w, bar), QRect(erstesFeld(row) - 4, z.mt, 4, 22));
            QCOMPARE(bar->fillColor(), row == 0 ? QColor("#FFFF00") : QColor("#E6E600"));
            QCOMPARE(bar->borderColor(), row == 0 ? QColor("#FFFFFF") : QColor("#000000"));
            QCOMPARE(bar->borderWidth(), 0);
        }
    }

    void einzelne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QRect>("lage");
        QTest::addColumn<int>("schrift");   // 0: default size
        QTest::addColumn<bool>("sichtbar");
        auto z = [](const char *tag, const char *n, int i, const char *p, QRect r, int s = 0, bool v = true) {
            QTest::newRow(tag) << QString::fromLatin1(n) << i << QString::fromLatin1(p) << r << s << v;
        };
        z("Rectangle5", "Rectangle5", -1, "Seite2", {203, 513, 614, 36});
        z("Rectangle8", "Rectangle8", -1, "Seite2", {202, 433, 613, 79});
        z("Rectangle11", "Rectangle11", -1, "Seite2", {778, 233, 233, 100});
        z("S1(0)", "S1", 0, "Seite2", {322, 54, 36, 18});
        z("S4(0)", "S4", 0, "Seite2", {430, 54, 36, 18});
        z("S1(1)", "S1", 1, "Seite2", {603, 54, 30, 20});
        z("S4(2)", "S4", 2, "Seite2", {977, 54, 36, 20});
        z("S1(3)", "S1", 3, "Rectangle8", {248, 463, 33, 20});
        z("S2(3)", "S2", 3, "Rectangle8", {248, 485, 33, 20});
        z("S3(3)", "S3", 3, "Rectangle8", {534, 461, 30, 20});
        z("S4(3)", "S4", 3, "Rectangle8", {534, 483, 30, 20});
        z("TextWP1", "TextWP1", -1, "Seite2", {208, 53, 110, 20}, 12);
        z("TextWP", "TextWP", -1, "Seite2", {477, 54, 110, 20}, 12);
        z("WP(20)", "WP", 20, "Seite2", {1015, 331, 10, 22}, 11, false);
        z("WP(25)", "WP", 25, "Seite2", {1015, 308, 10, 22}, 8, false);
        z("WPFach(20)", "WPFach", 20, "Seite2", {1001, 333, 10, 17}, 9, false);
        z("WPFach(24)", "WPFach", 24, "Seite2", {1001, 288, 10, 22}, 9, false);
        z("Pr(3)", "Pr", 3, "Rectangle11", {786, 257, 87, 20}, 11);
        z("Pr(5)", "Pr", 5, "Rectangle11", {786, 305, 87, 20}, 11);
        z("NoteUnt(4)", "NoteUnt", 4, "Rectangle11", {887, 279, 35, 22});
        z("NoteGes(5)", "NoteGes", 5, "Rectangle11", {963, 303, 35, 22});
        z("K1(0)", "K1", 0, "Seite2", {548, 282, 14, 14});
        z("K2(4)", "K2", 4, "Seite2", {691, 282, 14, 14});
        z("K3(2)", "K3", 2, "Seite2", {750, 282, 14, 14});
        z("st(68)", "st", 68, "Seite2", {472, 267, 58, 36}, 12);
        z("st(49)", "st", 49, "Seite2", {541, 266, 83, 14}, 10);
        z("st(66)", "st", 66, "Seite2", {630, 266, 82, 14}, 10);
        z("st(67)", "st", 67, "Seite2", {722, 266, 70, 14}, 10);
        z("st(73)", "st", 73, "Seite2", {480, 311, 72, 30}, 10);
        z("FoerderFaecher1", "FoerderFaecher1", -1, "Seite2", {548, 312, 79, 22}, 11);
        z("ZeugnBemerk", "ZeugnBemerk", -1, "Seite2", {827, 435, 125, 22}, 11);
        z("NoteLoesch1", "NoteLoesch1", -1, "Seite2", {960, 435, 58, 22}, 11);
        z("BevelButton4", "BevelButton4", -1, "Seite2", {827, 487, 93, 22}, 11);
        // Page 3: the language frame.
        z("Rectangle7", "Rectangle7", -1, "Seite3", {208, 55, 630, 138});
        z("PopupKurs", "PopupKurs", -1, "Rectangle7", {683, 86, 138, 20});
        // Page 1: captions, fields, buttons and the import box.
        z("st(0)", "st", 0, "Seite1", {215, 58, 78, 20});
        z("st(4)", "st", 4, "Seite1", {215, 133, 70, 20});
        z("st(13)", "st", 13, "Seite1", {873, 110, 28, 27}, 11);
        z("st(12)", "st", 12, "Seite1", {784, 136, 140, 20}, 11);
        z("st(20)", "st", 20, "Seite1", {745, 238, 57, 20});
        z("st(50)", "st", 50, "Seite1", {215, 235, 78, 20});
        z("Schemail", "Schemail", -1, "Seite1", {297, 209, 220, 22});
        z("PLZ", "PLZ", -1, "Seite1", {297, 233, 276, 22}, 11);
        z("Verbleib", "Verbleib", -1, "Seite1", {807, 239, 210, 22});
        z("SchNotiz", "SchNotiz", -1, "Seite1", {285, 469, 726, 44});
        z("Archiv", "Archiv", -1, "Seite1", {892, 57, 125, 20});
        z("PushButton4", "PushButton4", -1, "Seite1", {808, 519, 179, 20}, 11);
        z("SchJahrg", "SchJahrg", -1, "Seite1", {784, 60, 89, 22});
        z("ausland", "ausland", -1, "Seite1", {375, 157, 67, 22});
        z("PushButton8", "PushButton8", -1, "Seite1", {446, 157, 71, 20}, 11);
        z("RoundRectangle1", "RoundRectangle1", -1, "Seite1", {213, 262, 397, 116});
        z("Separator1", "Separator1", -1, "RoundRectangle1", {284, 273, 6, 94});
        z("InfoKomp1212", "InfoKomp1212", -1, "RoundRectangle1", {425, 291, 20, 20});
        z("SchLoesch2", "SchLoesch2", -1, "RoundRectangle1", {239, 298, 26, 26});
        z("Prognose1", "Prognose1", -1, "Seite1", {807, 212, 46, 22});
        z("TextPrognose1", "TextPrognose1", -1, "Seite1", {675, 213, 127, 20}, 11);
        // The grade-deletion block in the delete bar, the support-need field, grade field N2(8).
        z("AutoButton7", "AutoButton7", -1, "Rectangle5", {213, 521, 16, 16});
        z("st(72)", "st", 72, "Rectangle5", {249, 514, 147, 31}, 11);
        z("st(93)", "st", 93, "Rectangle5", {402, 514, 43, 31}, 11);
        z("FachLoesch", "FachLoesch", -1, "Rectangle5", {454, 518, 36, 22}, 11);
        z("st(96)", "st", 96, "Rectangle5", {492, 513, 51, 31}, 12);
        z("BerLoesch", "BerLoesch", -1, "Rectangle5", {550, 518, 53, 22});
        z("st(69)", "st", 69, "Rectangle5", {612, 513, 35, 31}, 12);
        z("SemLoesch", "SemLoesch", -1, "Rectangle5", {655, 518, 50, 22});
        z("NoteLoesch", "NoteLoesch", -1, "Rectangle5", {726, 518, 75, 20}, 11);
        z("st(14)", "st", 14, "Seite1", {866, 319, 117, 31}, 11);
        z("FoerderFaecher", "FoerderFaecher", -1, "Seite1", {864, 353, 125, 22});
        z("InfoNiv1", "InfoNiv1", -1, "Seite1", {991, 353, 20, 20});
        z("N2(8)", "N2", 8, "Seite2", {358, 250, 36, 22}, 11);
        // The grade page's extras: absences, achievement grades, exam box,
        // prognosis block, companion buttons.
        z("st(63)", "st", 63, "Rectangle8", {207, 458, 38, 52}, 11);
        z("st(82)", "st", 82, "Rectangle8", {672, 435, 37, 24}, 10);
        z("SuTage(0)", "SuTage", 0, "Rectangle8", {285, 460, 32, 22});
        z("SuTageu(3)", "SuTageu", 3, "Rectangle8", {602, 483, 32, 22});
        z("SuV(2)", "SuV", 2, "Rectangle8", {710, 460, 32, 22});
        z("Attest(1)", "Attest", 1, "Rectangle8", {469, 483, 21, 22});
        z("AAufl(3)", "AAufl", 3, "Rectangle8", {781, 483, 21, 22});
        z("PoPText", "PoPText", -1, "Seite2", {480, 263, 156, 20});
        z("PoPNote10", "PoPNote10", -1, "Seite2", {706, 262, 36, 22}, 11);
        z("BLANote10", "BLANote10", -1, "Seite2", {706, 284, 36, 22}, 11);
        z("BLAText", "BLAText", -1, "Seite2", {480, 285, 165, 20});
        z("PoPNote09", "PoPNote09", -1, "Seite2", {670, 262, 36, 22}, 11);
        z("Canvas1", "Canvas1", -1, "Rectangle11", {784, 237, 16, 16});
        z("st(76)", "st", 76, "Rectangle11", {805, 240, 77, 12}, 10);
        z("st(91)", "st", 91, "Rectangle11", {963, 239, 35, 15}, 9);
        z("PrG(4)", "PrG", 4, "Rectangle11", {923, 279, 35, 22});
        z("Rectangle10", "Rectangle10", -1, "Seite2", {200, 340, 825, 92});
        z("PushButton1", "PushButton1", -1, "Rectangle10", {208, 345, 82, 22}, 12);
        z("Progno", "Progno", -1, "Rectangle10", {299, 345, 62, 22});
        z("kommentar", "kommentar", -1, "Rectangle10", {367, 346, 479, 81}, 11);
        z("TextAbschluss", "TextAbschluss", -1, "kommentar", {378, 398, 446, 26}, 9);
        z("st(97)", "st", 97, "Rectangle10", {208, 367, 114, 18}, 9);
        z("ESAPr10", "ESAPr10", -1, "Rectangle10", {208, 385, 77, 22});
        z("ESAPr9", "ESAPr9", -1, "Rectangle10", {284, 409, 78, 22});
        z("AutoButton10", "AutoButton10", -1, "Rectangle10", {320, 369, 20, 20});
        z("Label9", "Label9", -1, "Rectangle10", {907, 343, 80, 20});
        z("AutoButton8", "AutoButton8", -1, "Rectangle10", {879, 346, 20, 20});
        z("prgns(2)", "prgns", 2, "Rectangle10", {957, 362, 38, 18});
        z("Progn(3)", "Progn", 3, "Rectangle10", {936, 384, 16, 16});
        z("prgn(0)", "prgn", 0, "Rectangle10", {853, 410, 16, 16});
        z("erl(3)", "erl", 3, "Rectangle10", {982, 410, 35, 17}, 9);
        z("ZeugnBemerk1", "ZeugnBemerk1", -1, "Seite2", {827, 461, 192, 22}, 11);
        z("BevelButton5", "BevelButton5", -1, "Seite2", {926, 487, 93, 22}, 11);
    }

    void einzelne()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, eltern);
        QFETCH(QRect, lage);
        QFETCH(int, schrift);
        QFETCH(bool, sichtbar);
        Schuelerdaten w;
        QWidget *c = w.ctl(name, index);
        QCOMPARE(c->parentWidget()->objectName(), eltern);
        QCOMPARE(fensterRect(w, c), lage);
        if (schrift)
            QCOMPARE(c->font().pointSize(), schrift);
        QCOMPARE(!c->isHidden(), sichtbar);
    }

    void eigenschaften()
    {
        Schuelerdaten w;
        QCOMPARE(w.ctl<QLabel>("TextWP")->text(), QStringLiteral("Wahlpflichtfächer"));
        QVERIFY(w.ctl("TextWP")->font().underline());
        QCOMPARE(w.ctl<QLabel>("TextWP1")->text(), QStringLiteral("Unterrichtsnoten:"));
        QCOMPARE(w.ctl<QLabel>("st", 68)->text(), QStringLiteral("Kompe-\ntenzen: "));
        QCOMPARE(w.ctl<QLabel>("st", 73)->text(), QStringLiteral("Förderbedarf (Fachkürzel)"));
        QCOMPARE(w.ctl<QPushButton>("BevelButton4")->text(), QStringLiteral(" Kursversäumn."));
        QVERIFY(w.ctl("NoteLoesch1")->font().bold());
        for (const char *n : {"NoteUnt", "NoteGes"}) {
            auto *f = w.ctl<QLineEdit>(QString::fromLatin1(n), 3);
            QVERIFY(f->isReadOnly());
            QVERIFY(f->styleSheet().contains(QLatin1String("#D2060B")));
        }
        QCOMPARE(w.ctl<RoundRectangle>("Rectangle8")->fillColor(), QColor("#FFFFE5"));
        QCOMPARE(w.ctl<RoundRectangle>("Rectangle5")->fillColor(), QColor("#E8FFE4"));
        QVERIFY(w.ctl<QLabel>("S3", 3)->styleSheet().contains(QLatin1String("#FF0000")));
        QVERIFY(w.ctl<QLabel>("S3", 0)->styleSheet().contains(QLatin1String("#800000")));
        QVERIFY(w.ctl<QLabel>("S2", 1)->styleSheet().contains(QLatin1String("#0000FF")));
        QCOMPARE(w.ctl<QLabel>("st", 13)->text(), QStringLiteral("Ab-\ngang"));
        QCOMPARE(w.ctl<QLabel>("st", 12)->text(), QStringLiteral("wiederholte Klassenstufe:"));
        QCOMPARE(w.ctl<QPushButton>("Archiv")->text(), QStringLiteral("Jahrgangsarchiv"));
        QCOMPARE(w.ctl<QPushButton>("PushButton8")->text(), QStringLiteral("< löschen"));
        QCOMPARE(w.ctl("Prognose1")->toolTip(), QStringLiteral("ESA"));
        QVERIFY(w.ctl("PushButton4")->toolTip().contains(QLatin1String("zu  Kurseinstufungen")));
        QCOMPARE(w.ctl<RoundRectangle>("RoundRectangle1")->fillColor(), QColor("#FFFFBF"));
        QCOMPARE(w.ctl<RoundRectangle>("Rectangle7")->fillColor(), QColor("#FFFFB5"));
        QVERIFY(!w.ctl<QLabel>("InfoKomp1212")->pixmap().isNull());
    }

    void loeschblock()
    {
        SchoolFixture s;
        QVERIFY(s.ok());
        Fenster w;
        const QStringList block = {QStringLiteral("st_72"), QStringLiteral("st_93"), QStringLiteral("FachLoesch"),
                                   QStringLiteral("st_96"), QStringLiteral("BerLoesch"), QStringLiteral("st_69"),
                                   QStringLiteral("SemLoesch"), QStringLiteral("NoteLoesch")};
        auto sichtbar = [&w, &block] {
            QStringList v;
            for (const QString &n : block)
                if (!w.ctl(n)->isHidden())
                    v << n;
            return v;
        };
        // Built visible; of the block only the subject field takes the focus.
        QCOMPARE(sichtbar(), block);
        for (const QString &n : block + QStringList{QStringLiteral("AutoButton7")})
            QCOMPARE(w.ctl(n)->focusPolicy() != Qt::NoFocus, n == QLatin1String("FachLoesch"));
        auto *fach = w.ctl<QLineEdit>("FachLoesch");
        QCOMPARE(fach->maxLength(), 3);
        fach->setText(QStringLiteral("Deutsch"));
        QCOMPARE(fach->text(), QStringLiteral("Deu"));
        QCOMPARE(w.ctl<QLabel>("st", 72)->text(), QStringLiteral("Bei ausgewählten Schülern\nNotendatensatz löschen"));
        QCOMPARE(w.ctl<QLabel>("st", 93)->text(), QStringLiteral("Fach \n(*=alle)"));
        QVERIFY(w.ctl<QLabel>("st", 93)->alignment() & Qt::AlignRight);
        QCOMPARE(w.ctl<QLabel>("st", 96)->text(), QStringLiteral("Bereich"));
        QCOMPARE(w.ctl<QLabel>("st", 69)->text(), QStringLiteral("Stufe"));
        QCOMPARE(w.ctl<QPushButton>("NoteLoesch")->text(), QStringLiteral("Löschen"));
        QVERIFY(w.ctl("NoteLoesch")->font().bold());
        for (const char *n : {"BerLoesch", "SemLoesch"}) {
            auto *b = w.ctl<QToolButton>(QString::fromLatin1(n));
            QVERIFY(b->menu());
            QVERIFY(b->text().isEmpty());
        }
        QVERIFY(!w.ctl<AutoButton>("AutoButton7")->Backdrop().isNull());
        QVERIFY(!w.ctl<AutoButton>("AutoButton7")->isToggle());

        // Support-need field on page 1.
        QCOMPARE(w.ctl("FoerderFaecher")->toolTip(), QStringLiteral("Trennzeichen Komma"));
        QCOMPARE(w.ctl<QLineEdit>("FoerderFaecher")->maxLength(), 32767);
        QVERIFY(w.ctl("FoerderFaecher")->focusPolicy() != Qt::NoFocus);
        QCOMPARE(w.ctl("InfoNiv1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w.ctl("st", 14)->focusPolicy(), Qt::NoFocus);
        QVERIFY(!w.ctl<QLabel>("InfoNiv1")->pixmap().isNull());
        QVERIFY(w.ctl<QLabel>("st", 14)->font().bold());

        // Opening hides the block but the picture button; each click shows or hides it.
        w.open();
        QCOMPARE(sichtbar(), QStringList());
        QVERIFY(!w.ctl("AutoButton7")->isHidden());
        w.TabPanel1->setCurrentIndex(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *knopf = w.ctl("AutoButton7");
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(sichtbar(), block);
        QVERIFY(w.ctl("NoteLoesch")->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(sichtbar(), QStringList());
    }

    void schulform_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::newRow("Stadtteilschule") << true;
        QTest::newRow("Gymnasium") << false;
    }

    void schulform()
    {
        QFETCH(bool, sts);
        SchoolFixture s;
        QVERIFY(s.ok());
        J::StS = sts;
        Fenster w;
        w.open();
        QCOMPARE(w.ctl<QLabel>("TextPrognose1")->text(), QStringLiteral("erreichter Abschluss 9"));
        for (const char *n : {"TextPrognose1", "Prognose1", "PushButton4"})
            QCOMPARE(w.ctl(QString::fromLatin1(n))->isVisibleTo(&w), sts);
        QCOMPARE(w.ctl<QLabel>("st", 12)->text(), QStringLiteral("wiederholte Klassenstufe"));
    }

    void mengen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        for (const char *n : {"FA", "N1", "N2", "N3", "N4", "Recbil"})
            QTest::newRow(n) << QString::fromLatin1(n) << 0 << 26;
        for (const char *n : {"WP", "WPFach"})
            QTest::newRow(n) << QString::fromLatin1(n) << 20 << 25;
        for (const char *n : {"S1", "S2", "S3", "S4"})
            QTest::newRow(n) << QString::fromLatin1(n) << 0 << 3;
        for (const char *n : {"Pr", "NoteGes", "NoteUnt"})
            QTest::newRow(n) << QString::fromLatin1(n) << 3 << 5;
        for (const char *n : {"K1", "K2", "K3"})
            QTest::newRow(n) << QString::fromLatin1(n) << 0 << 4;
    }

    void mengen()
    {
        QFETCH(QString, name);
        QFETCH(int, von);
        QFETCH(int, bis);
        Schuelerdaten w;
        QList<int> indizes;
        for (QWidget *c : w.controls().array(name))
            indizes << ControlRegistry::indexOf(c);
        std::sort(indizes.begin(), indizes.end());
        QList<int> erwartet;
        for (int i = von; i <= bis; ++i)
            erwartet << i;
        QCOMPARE(indizes, erwartet);
    }

    void bindungen()
    {
        SchoolFixture s;
        QVERIFY(s.ok());
        Fenster w;
        for (int k = 1; k <= 4; ++k) {
            for (int row : {0, 7, 8, 26}) {
                auto *n = w.ctl<QLineEdit>(QStringLiteral("N%1").arg(k), row);
                w.log.clear();
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(n, &taste);   // the field takes the key: one text change
                QFocusEvent weg(QEvent::FocusOut);
                QCoreApplication::sendEvent(n, &weg);
                const QString name = n->objectName();
                QCOMPARE(w.log, (QStringList{QStringLiteral("KeyDown%1 %2a").arg(k).arg(name),
                                             QStringLiteral("TextChange%1 %2").arg(k).arg(name),
                                             QStringLiteral("LostFocus%1 %2").arg(k).arg(name)}));
                QCOMPARE(n->text(), QStringLiteral("a"));
            }
        }
    }

    void tabfolge()
    {
        SchoolFixture s;
        QVERIFY(s.ok());
        Fenster w;
        w.open();
        QVERIFY(w.ctl("InfoNoten")->isHidden());
        QVERIFY(!w.ctl("Rectangle8")->isVisibleTo(&w));
        QVERIFY(w.ctl("Separator1")->isVisibleTo(&w));
        w.TabPanel1->setCurrentIndex(1);
        for (const char *n : {"InfoNoten", "TextNoten", "AutoButton1", "AutoButton2", "Rectangle8", "Rectangle5"})
            QVERIFY2(w.ctl(QString::fromLatin1(n))->isVisibleTo(&w), n);
        // Shown, the layer lies over the window: window coordinates hold on screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.ctl("N1", 19)->mapTo(&w, QPoint(0, 0)), QPoint(598, 186));
        QCOMPARE(w.ctl("S2", 3)->mapTo(&w, QPoint(0, 0)), QPoint(248, 485));
        auto naechstes = [&w](int k, int row) {
            QWidget *c = w.ctl(QStringLiteral("N%1").arg(k), row)->nextInFocusChain();
            while (!(c->focusPolicy() & Qt::TabFocus))
                c = c->nextInFocusChain();
            return c->objectName();
        };
        QCOMPARE(naechstes(1, 0), QStringLiteral("N2_0"));
        QCOMPARE(naechstes(4, 0), QStringLiteral("N1_1"));
        QCOMPARE(naechstes(4, 11), QStringLiteral("N1_12"));
        QCOMPARE(naechstes(4, 18), QStringLiteral("N1_19"));
        QCOMPARE(naechstes(4, 19), QStringLiteral("N1_20"));
    }

    void kompetenzKlick_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("gedrueckt");
        QTest::addColumn<int>("nachher");
        QTest::newRow("weiss 3 bei rot 1") << 2 << 3 << 4;
        QTest::newRow("rot gedrueckt") << 4 << 3 << 0;
        QTest::newRow("keine gewaehlt") << 0 << 0 << 1;
        QTest::newRow("noch ohne Bild") << -1 << 2 << -1;
    }

    void kompetenzKlick()
    {
        QFETCH(int, vorher);
        QFETCH(int, gedrueckt);
        QFETCH(int, nachher);
        QCOMPARE(SchuelerdatenRegeln::kompetenzKlick(vorher, gedrueckt), nachher);
    }

    void kugeln()
    {
        SchoolFixture s;
        QVERIFY(s.ok());
        Fenster w;
        QVERIFY(w.ctl<QLabel>("K2", 3)->pixmap().isNull());
        QTest::mouseClick(w.ctl("K2", 3), Qt::LeftButton);   // no picture yet: ignored
        QCOMPARE(w.kompetenz(2), -1);
        w.open();
        const qint64 weiss = PictureCache::pixmap(QStringLiteral("Kugelweiss3.png")).cacheKey();
        const qint64 rot = PictureCache::pixmap(QStringLiteral("Kugelrot1.png")).cacheKey();
        auto bilder = [&](int gruppe) {
            QString s;
            for (int i = 0; i <= 4; ++i) {
                const qint64 key = w.ctl<QLabel>(QStringLiteral("K%1").arg(gruppe), i)->pixmap().cacheKey();
                s += key == rot ? QLatin1Char('r') : key == weiss ? QLatin1Char('w') : QLatin1Char('?');
            }
            return s;
        };
        QCOMPARE(bilder(2), QStringLiteral("wwwww"));
        w.setzeKompetenz(2, 2);
        w.setzeKompetenz(1, 5);
        QCOMPARE(bilder(2), QStringLiteral("wrwww"));
        QTest::mouseClick(w.ctl("K2", 3), Qt::LeftButton);
        QCOMPARE(bilder(2), QStringLiteral("wwwrw"));
        QCOMPARE(w.kompetenz(2), 4);
        QCOMPARE(bilder(1), QStringLiteral("wwwwr"));
        QCOMPARE(bilder(3), QStringLiteral("wwwww"));
        QTest::mouseClick(w.ctl("K2", 3), Qt::LeftButton);
        QCOMPARE(bilder(2), QStringLiteral("wwwww"));
        QCOMPARE(w.kompetenz(2), 0);
        QTest::mouseClick(w.ctl("K1", 0), Qt::LeftButton);
        QCOMPARE(bilder(1), QStringLiteral("rwwww"));
    }

    void textgroesse()
    {
        SchoolFixture s;
        QVERIFY(s.ok());
        Fenster w;
        w.open();
        const QRect vorher = w.ctl("N4", 19)->geometry();
        for (int i = 0; i < 3; ++i)
            w.AutoButton1_Action();
        w.AutoButton2_Action();
        for (int row = 0; row < 27; ++row) {
            QCOMPARE(w.ctl("FA", row)->font().pointSize(), 14);
            for (int k = 1; k <= 4; ++k)
                QCOMPARE(w.ctl(QStringLiteral("N%1").arg(k), row)->font().pointSize(), 14);
        }
        QCOMPARE(w.ctl("N4", 19)->geometry(), vorher);
        QCOMPARE(w.ctl("S1", 0)->font().pointSize(), QFont().pointSize());
    }
};

QTEST_MAIN(TstSchuelerlayout)
#include "tst_schuelerlayout.moc"

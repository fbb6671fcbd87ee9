// The report remarks in the shared text window: the text the student window
// shows, storing it back under the student it was shown for, the line-end
// marks, the window's modes and its font size.

#include "SchemaSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "controls/WindowRegistry.h"
#include "core/globalsModule.h"
#include "qualification/NotenZusammenfassen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "students/Preview1.h"
#include "students/Schuelerdaten.h"
#include "students/Zeugnisbemerkung.h"

#include "controls/Autolistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace J = Jahrgaenge_Klassen;

namespace {

void ohneTextfenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<Preview1 *>(w)) {
            p->close();
            delete p;
        }
    MenueListboxPopup::windowisopen = false;
    globalsModule::fuebZusatz = false;
}

// A student window on screen with the listed students (number, surname,
// first name); the first is chosen without loading the pages.
struct Fenster {
    Schuelerdaten w;
    Fenster(const QList<QStringList> &zeilen)
    {
        const QSignalBlocker b(w.SchuelerList);
        w.SchuelerList->setRowCount(int(zeilen.size()));
        for (int r = 0; r < zeilen.size(); ++r)
            for (int c = 0; c < 3; ++c)
                w.SchuelerList->setItem(r, c, new QTableWidgetItem(zeilen.at(r).at(c)));
        w.SchuelerList->selectRow(0);
        w.SchNumber = zeilen.at(0).at(0).toLongLong();
        w.show();
    }
    void waehle(int zeile)
    {
        const QSignalBlocker b(w.SchuelerList);
        w.SchuelerList->clearSelection();
        w.SchuelerList->selectRow(zeile);
        w.SchNumber = w.SchuelerList->item(zeile, 0)->text().toLongLong();
    }
};

QColor farbeBei(QTextEdit *t, int pos)
{
    QTextCursor c(t->document());
    c.setPosition(pos + 1);
    return c.charFormat().foreground().color();
}

} // namespace

class TstZeugnisbemerkung : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ohneTextfenster();
        J::stufe = QStringLiteral("102");
    }
    void cleanup() { ohneTextfenster(); }

    void ansichtOhneZeile()
    {
        TestHome home;
        SchemaSchule s;
        Fenster f({{"7", "Muster", "Eva"}});
        f.w.ZeugnBemerk_Action();
        Preview1 *p = Preview1::instance();
        QVERIFY(MenueListboxPopup::windowisopen);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Zeugnisbemerkung - 102"));
        const QStringList zeilen = p->text().split('\n');
        QCOMPARE(zeilen, (QStringList{"Zeugnisbemerkung für Eva Muster (7)", "", "Bemerkungen (z.B. Neigungskurse):",
                                      "", "", "Bemerkungen zu den Noten:", "", "", "Bericht zur individuellen "
                                      "Lernentwicklung:", "", ""}));
        QCOMPARE(farbeBei(p->TextArea1, 21), QColor(0, 0, 255));
        QCOMPARE(farbeBei(p->TextArea1, int(p->text().indexOf("Bemerkungen zu"))), QColor(239, 0, 0));
        QVERIFY(!p->steuerz->isHidden() && !p->SchSpeichern->isHidden() && !p->Label1->isHidden());
        QVERIFY(!p->Label3->isHidden());
        QVERIFY(p->Label2->isHidden());
    }

    void speichernUndWiederLaden()
    {
        TestHome home;
        ScriptedUserInteraction sui;
        SchemaSchule s;
        QVERIFY(s.db().execute("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) VALUES "
                               "(7, '102', '  Chor\r\nTheater  ', '\r\n', 'Fleißig.\rRuhig.')"));
        Fenster f({{"7", "Muster", "Eva (Evi)"}, {"8", "Neu", "Tom"}});
        f.w.ZeugnBemerk_Action();
        Preview1 *p = Preview1::instance();
        QVERIFY(p->text().contains("Neigungskurse):\nChor\nTheater\n\nBemerkungen zu den Noten:\n\n\nBericht"));
        p->BemSpeichern();
        auto zeile = [&](qint64 nr) {
            return s.db().select("SELECT BemNeig, BemNoten, BemEntw FROM ZBemerkung WHERE SchNummer = ? AND "
                                 "Stufe = '102'",
                                 {nr});
        };
        RecordSet rs = zeile(7);
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0), QStringLiteral("Chor\nTheater"));
        QCOMPARE(rs.text(1), QString());
        QCOMPARE(rs.text(2), QStringLiteral("Fleißig.\nRuhig."));
        // An edit, saved a second time with the marks shown: the one row changes.
        QString t = p->text();
        t.replace("Bemerkungen zu den Noten:\n", "Bemerkungen zu den Noten:\nMathe gut  \n");
        p->TextArea1->setPlainText(t);
        p->steuerz->setChecked(true);
        QVERIFY(p->TextArea1->toPlainText().contains(QString::fromUtf8("Mathe gut  \xc2\xb6\n")));
        p->BemSpeichern();
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM ZBemerkung"), 1);
        rs = zeile(7);
        QCOMPARE(rs.text(1), QStringLiteral("Mathe gut"));
        QCOMPARE(rs.text(0), QStringLiteral("Chor\nTheater"));
        QVERIFY(!rs.text(2).contains(QChar(0x00B6)));
        // Another student chosen while the window is open: his remark is shown and saved under him.
        f.waehle(1);
        f.w.ZeigeBemerkung();
        QVERIFY(p->text().startsWith("Zeugnisbemerkung für Tom Neu (8)"));
        p->BemSpeichern();
        QCOMPARE(zeile(8).rowCount(), 1);
        QVERIFY(sui.messages().isEmpty());
    }

    void zusammengefassteNoten()
    {
        TestHome home;
        SchemaSchule s;
        NotenZusammenfassen::registrieren();
        MenueListboxPopup::windowisopen2 = false;
        Fenster f({{"7", "Muster", "Eva"}, {"8", "Neu", "Tom"}});
        f.w.ZeugnBemerk1_Action();
        QVERIFY(MenueListboxPopup::windowisopen2);
        QWidget *z = WindowRegistry::instance().existing("NotenZusammenfassen");
        QVERIFY(z);
        QCOMPARE(z->findChild<QLineEdit *>("SchName")->text(), QStringLiteral("Eva Muster"));
        QCOMPARE(z->findChild<QLineEdit *>("IDNr")->text(), QStringLiteral("7"));
        f.waehle(1);
        f.w.ZeigeZusammenfassungen();
        QCOMPARE(WindowRegistry::instance().existing("NotenZusammenfassen"), z);
        QCOMPARE(z->findChild<QLineEdit *>("IDNr")->text(), QStringLiteral("8"));
        WindowRegistry::instance().closeWindow(z);
        MenueListboxPopup::windowisopen2 = false;
    }

    void fehlendeUeberschrift()
    {
        TestHome home;
        ScriptedUserInteraction sui;
        SchemaSchule s;
        Fenster f({{"7", "Muster", "Eva"}});
        f.w.ZeugnBemerk_Action();
        Preview1 *p = Preview1::instance();
        const QString t = p->text();
        p->TextArea1->setPlainText(QString(t).replace("Bemerkungen zu den Noten:", "Noten"));
        p->BemSpeichern();
        QCOMPARE(sui.messages().size(), 1);
        QVERIFY(sui.messages().first().contains("Überschriften"));
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM ZBemerkung"), 0);
        // A text put in by another window is no remark of a student: nothing is stored.
        p->setText(t);
        p->BemSpeichern();
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM ZBemerkung"), 0);
        QCOMPARE(sui.messages().size(), 1);
    }

    void marken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markiert");
        QTest::addColumn<QString>("zurueck");
        const QString pm = QString(QChar(0x00B6));
        QTest::newRow("a b") << "a\nb" << "a" + pm + "\nb" << "a\nb";
        QTest::newRow("getippte Marke") << "a" + pm + "\nb" << "a" + pm + pm + "\nb" << "a" + pm + "\nb";
        QTest::newRow("Marke mitten") << "a" + pm + "b" << "a" + pm + "b" << "a" + pm + "b";
        QTest::newRow("ohne Zeilenende") << "ab" << "ab" << "ab";
    }

    void marken()
    {
        QFETCH(QString, text);
        Preview1 *p = Preview1::instance();
        p->setText(text);
        p->steuerz->setChecked(true);
        QTEST(p->TextArea1->toPlainText(), "markiert");
        p->steuerz->setChecked(false);
        QTEST(p->TextArea1->toPlainText(), "zurueck");
    }

    void markenBeiNeuemText()
    {
        Preview1 *p = Preview1::instance();
        p->steuerz->setChecked(true);
        p->setText("a\nb");
        QCOMPARE(p->TextArea1->toPlainText(), QStringLiteral("a\nb"));
        p->steuerz->setChecked(false);
        QCOMPARE(p->TextArea1->toPlainText(), QStringLiteral("a\nb"));
        p->steuerz->setChecked(true);
        QCOMPARE(p->text(), QStringLiteral("a\nb"));   // read back without the marks
        QCOMPARE(static_cast<QObject *>(p)->property("text").toString(), QStringLiteral("a\nb"));   // by name
        QCOMPARE(farbeBei(p->TextArea1, 0), QColor(Qt::black));
    }

    void modus_data()
    {
        QTest::addColumn<bool>("fueb");
        QTest::addColumn<bool>("schueler");
        QTest::addColumn<bool>("label2");
        QTest::addColumn<bool>("label3");
        QTest::addColumn<bool>("sichern");
        QTest::newRow("Kompetenzen") << true << true << true << false << false;
        QTest::newRow("Zeugnisbemerkung") << false << true << false << true << true;
        QTest::newRow("anderes Fenster") << false << false << false << false << false;
    }

    void modus()
    {
        QFETCH(bool, fueb);
        QFETCH(bool, schueler);
        TestHome home;
        SchemaSchule s;
        std::unique_ptr<Fenster> f;
        if (schueler)
            f = std::make_unique<Fenster>(QList<QStringList>{{"7", "Muster", "Eva"}});
        globalsModule::fuebZusatz = fueb;
        Preview1 *p = Preview1::instance();
        QVERIFY(MenueListboxPopup::windowisopen);
        QTEST(!p->Label2->isHidden(), "label2");
        QTEST(!p->Label3->isHidden(), "label3");
        QTEST(!p->SchSpeichern->isHidden(), "sichern");
        QTEST(!p->Label1->isHidden(), "sichern");
        QCOMPARE(p->zeugn(), schueler && !fueb);
        QCOMPARE(p->TextArea1->font().pointSize(), 14);
        p->close();
        QVERIFY(!MenueListboxPopup::windowisopen);
        QVERIFY(!globalsModule::fuebZusatz);
        QVERIFY(Preview1::instance() != p);   // a fresh window, its mode decided anew
        QCOMPARE(Preview1::instance()->zeugn(), schueler);
    }

    void ort()
    {
        QCOMPARE(Preview1::ort({1280, 800}, {672, 546}, false, 0), QPoint(304, 127));
        QCOMPARE(Preview1::ort({1280, 800}, {672, 546}, true, 200), QPoint(304, 88));
        QCOMPARE(Preview1::ort({1280, 800}, {672, 546}, true, 60), QPoint(304, 38));
    }

    void schriftgroesse()
    {
        Preview1 *p = Preview1::instance();
        for (int i = 0; i < 3; ++i)
            p->AutoButton2_Action();
        QCOMPARE(p->TextArea1->font().pointSize(), 8);
        p->AutoButton2_Action();
        p->AutoButton2_Action();
        QCOMPARE(p->TextArea1->font().pointSize(), 6);
        QCOMPARE(Preview1::naechsteGroesse(14, true), 16);
        QCOMPARE(Preview1::naechsteGroesse(72, true), 72);
    }

    void zerlegen()
    {
        const Zeugnisbemerkung::Teile t{"  Chor ", "Gut\r\n\r\nsehr", ""};
        const QString text = Zeugnisbemerkung::text("Eva (Evi) Muster", 12, t);
        const auto z = Zeugnisbemerkung::zerlegen(Zeugnisbemerkung::mitMarken(text));
        QVERIFY(z);
        QCOMPARE(z->neig, QStringLiteral("Chor"));
        QCOMPARE(z->noten, QStringLiteral("Gut\n\nsehr"));
        QCOMPARE(z->entw, QString());
        QVERIFY(!Zeugnisbemerkung::zerlegen("Zeugnisbemerkung für X (1)\nBemerkungen zu den Noten:\nx"));
    }
};

QTEST_MAIN(TstZeugnisbemerkung)
#include "tst_zeugnisbemerkung.moc"

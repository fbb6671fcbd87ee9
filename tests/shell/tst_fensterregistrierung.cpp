// The windows the shell registers itself, through the real registration:
// the context menu's text window is the real one, not the placeholder.

#include "shell/AppStart.h"
#include "controls/WindowRegistry.h"
#include "schoolyear/MenueListboxPopup.h"
#include "students/Preview1.h"

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include <QApplication>
#include <QTextEdit>
#include <QtTest>

class TestFensterRegistrierung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every built work window is registered by the start itself, so the menus
    // open it and never its placeholder.
    void builtWindowsAreRegistered_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Schuldaten", "Preview1", "Laufbahn6", "NotenZusammenfassen", "KurseEinr", "WPLaden", "LeFaKlaKu", "JahrgLaden", "StatistikKontrolle", "NotenSEKI", "Drucken", "Schuelerdaten"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void builtWindowsAreRegistered()
    {
        QFETCH(QString, name);
        AppStart::fensterRegistrieren();
        QVERIFY(WindowRegistry::instance().isRegistered(name));
    }

    void textWindowIsReal()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        AppStart::fensterRegistrieren();
        MenueListboxPopup::textfenster1(QStringLiteral("Bemerkungen von Jörg O'Neill"), QStringLiteral("Zeile 1\nZeile 2"),
                                        400, 300, false);
        QWidget *w = WindowRegistry::instance().existing(QStringLiteral("Preview1"));
        auto *text = qobject_cast<Preview1 *>(w);
        QVERIFY2(text, w ? qPrintable(w->metaObject()->className()) : "no window");
        QCOMPARE(text->text(), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(text->windowTitle(), QStringLiteral("Bemerkungen von Jörg O'Neill"));
        QVERIFY(text->isVisible());
        QVERIFY(ui.messages().isEmpty());
        // The next text goes into the same window.
        MenueListboxPopup::textfenster1(QStringLiteral("Zweiter"), QStringLiteral("anders"), 400, 300, false);
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("Preview1")), w);
        QCOMPARE(text->text(), QStringLiteral("anders"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFensterRegistrierung t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fensterregistrierung.moc"

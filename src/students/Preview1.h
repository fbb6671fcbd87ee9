#pragma once
// The shared text window "Textfeld": one instance for the whole program, in
// which other windows show a longer text to read, enlarge and edit. In its
// report-remark mode (opened from the student window) it also stores the
// shown report remark of the student it was filled for; in the competence
// mode the competence window reads its text back. The mode is decided once,
// when the window is made.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QTextEdit;
class QCheckBox;
class QLabel;
class QPushButton;
class AutoButton;

namespace Ui {
class Preview1;
}

class Preview1 : public QWidget {
    Q_OBJECT
    // The text without marks, for windows that reach this one by name.
    Q_PROPERTY(QString text READ text)
public:
    // The one instance: made, set up and shown on first use.
    static Preview1 *instance();
    ~Preview1() override;

    QTextEdit *TextArea1 = nullptr;
    QCheckBox *steuerz = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *SchSpeichern = nullptr;
    AutoButton *AutoButton1 = nullptr;
    AutoButton *AutoButton2 = nullptr;

    // Replaces the text (plain, without marks). The text is then no report
    // remark of a student any more.
    void setText(const QString &text);
    // The text without the line-end marks.
    QString text() const;
    // Puts a report remark in: the text, the student and stage it belongs
    // to (what the save stores under), and the colours of name and headings.
    void zeigeBemerkung(const QString &text, qint64 schNummer, const QString &stufe, const QString &name);
    qint64 bemerkungFuer() const { return m_schNummer; }
    bool zeugn() const { return m_zeugn; }
    // Colours the first occurrence of `teil` (case ignored).
    void faerbe(const QString &teil, const QColor &farbe);

    // Font size + 2 / − 2 points, bounded.
    void AutoButton1_Action();
    void AutoButton2_Action();
    // Shows or hides the line-end marks.
    void steuerz_Action();
    // Stores the shown report remark under the student it was filled for.
    void BemSpeichern();

    // What the window shows when it is made.
    struct Modus {
        bool label2 = false;     // competence hint
        bool label3 = false;     // heading warning
        bool sichern = false;    // Label1 and SchSpeichern
        bool zeugn = false;      // report-remark mode
    };
    static Modus modus(bool fuebZusatz, bool schuelerfensterOffen);
    // The next font size of a press (bounded to 6 .. 72 points).
    static int naechsteGroesse(int jetzt, bool groesser);
    // Top left of the window: centred; in report-remark mode the top follows
    // the student window's top (half of it less 24, at least 38).
    static QPoint ort(QSize bildschirm, QSize fenster, bool zeugn, int schuelerTop);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Preview1();
    void oeffnen();
    void faerbeUeberschriften();

    std::unique_ptr<Ui::Preview1> m_ui;
    bool m_zeugn = false;
    qint64 m_schNummer = 0;
    QString m_stufe;
    QSize m_entwurf;
};

namespace Druck {

// Shows the text in the shared text window under the title.
void Textfenster(const QString &title, const QString &text);

} // namespace Druck

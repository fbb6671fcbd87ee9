#pragma once
// The grade combination window: for the student whose number stands in the
// hidden field IDNr, how the combined report subjects get their grade. The
// student window opens and follows it through ZeigeZusammenfassungen; the
// window stores nothing.

#include "controls/ControlRegistry.h"
#include "grades/Notenmatrix.h"

#include <QWidget>

#include <memory>

namespace Ui
{
class NotenZusammenfassen;
}
class QLineEdit;

class NotenZusammenfassen : public QWidget
{
    Q_OBJECT
public:
    explicit NotenZusammenfassen(QWidget *parent = nullptr);
    ~NotenZusammenfassen() override;

    // The student window's view of this window: with a student (number > 0)
    // the open window is refilled, or the window is opened for him; without
    // one an open window is emptied. `name` is first name and surname.
    static void ZeigeZusammenfassungen(qint64 schNumber, const QString &name);
    // Registers the window with the window registry.
    static void registrieren();

    QWidget *ctl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    QLineEdit *feld(const QString &name, int index = -1) const;

    void HoleNoten();

    qint64 SchNum = 0;
    Zensuren::Notenmatrix zusFaecher{15, 11};

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void LoescheFelder();
    void UNote_LostFocus(QLineEdit *feld);

    std::unique_ptr<Ui::NotenZusammenfassen> m_ui;
    ControlRegistry m_controls;
};

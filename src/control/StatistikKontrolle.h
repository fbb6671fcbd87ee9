#pragma once
// The window "Kontrolle, Statistik, Im- und Export": its tab "Kontrolle"
// starts the consistency checks of the working year group and stage, the
// tab "Export" the grade record check before an export. The checks are the
// functions of control/Kontrollen; the window only reads its controls and
// starts them.

#include <QWidget>

#include <memory>

class ControlRegistry;

namespace Ui {
class StatistikKontrolle;
}

class StatistikKontrolle : public QWidget {
    Q_OBJECT
public:
    explicit StatistikKontrolle(QWidget *parent = nullptr);
    ~StatistikKontrolle() override;

    // Registers the window under its name "StatistikKontrolle".
    static void registrieren();

    // Controls by name and index (nullptr when there is none).
    QWidget *ctl(const QString &name, int index = -1) const;

    // Fills the course list with the courses of the kind chosen in KuWahl.
    void kurseFuellen();
    // The chosen elective area (1..5), 0 when none is chosen.
    int gewaehlterBereich() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void grade(bool auchMitZensur);
    std::unique_ptr<Ui::StatistikKontrolle> m_ui;
    ControlRegistry *m_controls = nullptr;
};

#include "calendar/Calendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Calendar {

namespace {
// The window is left by choosing a day or by "kein Datum" only: it has no
// close box, and the Escape key does not close it (that would empty the date
// field the user only wanted to look at).
class DateDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}
};
} // namespace

std::optional<QDate> GetDate(const QDate &start)
{
    DateDialog dlg(QApplication::activeWindow());
    dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dlg.setWindowTitle(QStringLiteral("Datum wählen"));
    dlg.setModal(true);
    auto *layout = new QVBoxLayout(&dlg);
    auto *cal = new QCalendarWidget;
    cal->setObjectName(QStringLiteral("Calendar"));
    // German month and day names also where the system speaks another language.
    cal->setLocale(QLocale(QLocale::German, QLocale::Germany));
    cal->setFirstDayOfWeek(Qt::Monday);
    cal->setSelectedDate(start.isValid() ? start : QDate::currentDate());
    layout->addWidget(cal);
    auto *none = new QPushButton(QStringLiteral("kein Datum"));
    none->setObjectName(QStringLiteral("BevelButton2"));
    none->setAutoDefault(false);
    layout->addWidget(none);
    std::optional<QDate> result;
    auto choose = [&](const QDate &d) {
        result = d;
        dlg.done(QDialog::Accepted);
    };
    // A click on a day chooses it, as does Enter on the selected day.
    QObject::connect(cal, &QCalendarWidget::clicked, &dlg, choose);
    QObject::connect(cal, &QCalendarWidget::activated, &dlg, choose);
    QObject::connect(none, &QPushButton::clicked, &dlg, [&] {
        result.reset();
        dlg.done(QDialog::Rejected);
    });
    dlg.exec();
    return result;
}

} // namespace Calendar

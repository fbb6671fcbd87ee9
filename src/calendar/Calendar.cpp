#include "calendar/Calendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace Calendar {

std::optional<QDate> GetDate(const QDate &start)
{
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Datum wählen"));
    dlg.setModal(true);
    auto *layout = new QVBoxLayout(&dlg);
    auto *cal = new QCalendarWidget;
    cal->setFirstDayOfWeek(Qt::Monday);
    cal->setSelectedDate(start.isValid() ? start : QDate::currentDate());
    layout->addWidget(cal);
    auto *none = new QPushButton(QStringLiteral("kein Datum"));
    layout->addWidget(none);
    std::optional<QDate> result;
    QObject::connect(cal, &QCalendarWidget::activated, &dlg, [&](const QDate &d) {
        result = d;
        dlg.accept();
    });
    QObject::connect(none, &QPushButton::clicked, &dlg, [&] {
        result.reset();
        dlg.reject();
    });
    dlg.exec();
    return result;
}

} // namespace Calendar

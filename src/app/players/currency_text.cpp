#include "app/players/currency_text.h"

#include <QLocale>

namespace brelvan::app {

QString currencyText(double amount) {
    QLocale locale = QLocale::system();
    if (locale.currencySymbol().isEmpty()) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return locale.toCurrencyString(amount, locale.currencySymbol(), 2);
}

} // namespace brelvan::app

// Module properties that the start-up sets from the school record, and the
// settings of the application shell (SchulForm, Schulform2, beginn, tarvel
// and schuleOk are defined with the working context).

#include "core/DateiverwaltungUa.h"
#include "core/globalsModule.h"

namespace globalsModule {

QString Schule;
QString LeitungGeschl1;
QString t1[5];
QString Partnerschule = QStringLiteral("TARVEL");
QString SchuleOhneStartfensterMarke = QStringLiteral("QMRV");
QString UpdateServer = standardUpdateServer();

QString standardUpdateServer()
{
    // No maker's server is known to the program; the school enters its own
    // under the preference key UpdateServer.
    return QStringLiteral("http://update.wabo.invalid");
}

} // namespace globalsModule

namespace DateiverwaltungUa {
QString AdmPW;
} // namespace DateiverwaltungUa

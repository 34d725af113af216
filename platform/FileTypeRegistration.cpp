#include "FileTypeRegistration.h"

#include "FileAssociation.h"
#include "RaisedError.h"
#include "RegistrationValues.h"

#include <QFileInfo>

QString FileTypeRegistration::registerFor(Shell &shell, const QString &executablePath)
{
    using R = RegistrationValues;
    FileAssociation association(shell);
    if (R::isInstalled(executablePath)) {
        // The package registers the type for every user; a registration of the user's own,
        // left by a copy run from elsewhere, would hide it.
        try {
            association.Delete(R::Extension, R::TypeKey, QString());
        } catch (const RaisedError &) {
            // There was none.
        }
        return association.error();
    }
    const R values = R::forExecutable(QFileInfo(executablePath).path(), executablePath);
    association.Create(R::Extension, R::TypeKey, R::TypeName, values.sIconPath, 0);
    association.AddVerb(R::TypeKey, R::Verb, values.sOpenCommand);
    return association.error();
}

#include "common/encodings/types_fichiers.h"

#include <QStringList>

namespace FileTypes
{

const TypeFichier& QueText()
{
    static const TypeFichier type{QStringLiteral("text"), QStringLiteral(".txt")};
    return type;
}

const TypeFichier& QueCsv()
{
    static const TypeFichier type{QStringLiteral("csv"), QStringLiteral(".csv")};
    return type;
}

QList<TypeFichier> Tous()
{
    return {QueText(), QueCsv()};
}

bool ExtInFileType(const QString& extension)
{
    static const QStringList connues =
        (QueText().extensions + u';' + QueCsv().extensions).split(u';', Qt::SkipEmptyParts);
    return !extension.isEmpty() && connues.contains(extension, Qt::CaseInsensitive);
}

} // namespace FileTypes

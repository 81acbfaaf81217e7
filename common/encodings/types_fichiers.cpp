/*
 * Keeps the two file types as statics built on first use, and checks an extension against their
 * ";"-separated lists, which are split once into one static list.
 */
#include "common/encodings/types_fichiers.h"

#include <QStringList>

namespace FileTypes
{

const TypeFichier& queText()
{
    static const TypeFichier type{QStringLiteral("text"), QStringLiteral(".txt")};
    return type;
}

const TypeFichier& queCsv()
{
    static const TypeFichier type{QStringLiteral("csv"), QStringLiteral(".csv")};
    return type;
}

QList<TypeFichier> tous()
{
    return {queText(), queCsv()};
}

bool extInFileType(const QString& extension)
{
    // Joining with ';' lets both lists be split in one call; SkipEmptyParts drops the empty piece
    // a trailing or doubled separator would leave.
    static const QStringList connues =
        (queText().extensions + u';' + queCsv().extensions).split(u';', Qt::SkipEmptyParts);
    return !extension.isEmpty() && connues.contains(extension, Qt::CaseInsensitive);
}

} // namespace FileTypes

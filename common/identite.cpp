#include "common/identite.h"

#include "date_compil.h"

QString Identite::BuildStamp()
{
    return QStringLiteral(QUORISEL_DATE_COMPIL);
}

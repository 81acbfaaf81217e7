#include "common/identite.h"

#include "date_compil.h"

// Returns the stamp string from the macro of the generated build-time header.
QString Identite::buildStamp()
{
    return QStringLiteral(QUORISEL_DATE_COMPIL);
}

#pragma once
// Runs the reveal script, which shows a person's card with the desktop's
// handler for vCards.
#include <QString>
#include <QStringList>

namespace RevelerContact
{

// The environment variable through which the script gets the address-book
// locations, one absolute path per line.
inline constexpr char VariableEmplacements[] = "QUORISEL_CARNET";

// The resource "resources/SelPersonID" (common/ressources.h); "" when missing.
QString CheminScript();

// Runs `script` with `arguments` as its argv (no shell) and the locations in
// its environment; returns its answer, trimmed. A script that cannot be run,
// fails or takes too long answers "". A location whose path holds a line
// break cannot be passed and is left out.
QString SelPersonID(const QStringList& arguments, const QStringList& emplacements,
                    const QString& script = CheminScript());

} // namespace RevelerContact

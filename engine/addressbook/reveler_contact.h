#pragma once
// Runs the reveal script, which shows a person's card with the desktop's
// handler for vCards, or a system contact in the desktop's contacts application.
#include <QString>
#include <QStringList>

namespace RevelerContact
{

// The environment variable through which the script gets the address-book
// locations, one absolute path per line.
inline constexpr char VariableEmplacements[] = "QUORISEL_CARNET";

// The resource "resources/SelPersonID" (common/ressources.h); "" when missing.
QString CheminScript();

// The script's arguments for the person `id`: the identifier alone for a
// vCard; for a system contact also its e-mail address and name, by which the
// contacts application finds it.
QStringList Arguments(const QString& id, const QString& adresse, const QString& nom);

// Runs `script` with `arguments` as its argv (no shell) and the locations in
// its environment; returns its answer, trimmed. A script that cannot be run,
// fails or takes too long answers "". A location whose path holds a line
// break cannot be passed and is left out.
QString SelPersonID(const QStringList& arguments, const QStringList& emplacements,
                    const QString& script = CheminScript());

} // namespace RevelerContact

/*
 * Builds the reveal script's argv and environment and runs it: Arguments chooses what identifies
 * the person, ListeEmplacements turns the address-book locations into the variable's value, and
 * SelPersonID starts the script with both and keeps its answer.
 */
#include "engine/addressbook/reveler_contact.h"

#include "common/ressources.h"
#include "common/script.h"
#include "engine/addressbook/carnet_systeme.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace RevelerContact
{

namespace
{

constexpr int DelaiMaxMs = 30000;

// Each location is made absolute against the current directory; empty ones and those whose
// absolute path holds CR or LF are dropped, since one line break would split a path into two
// entries.
QString ListeEmplacements(const QStringList& emplacements)
{
    QStringList lignes;
    for (const QString& e : emplacements) {
        const QString absolu = QFileInfo(e).absoluteFilePath();
        if (!e.isEmpty() && !absolu.contains(u'\n') && !absolu.contains(u'\r'))
            lignes.append(absolu);
    }
    return lignes.join(u'\n');
}

} // namespace

QStringList Arguments(const QString& id, const QString& adresse, const QString& nom)
{
    if (!CarnetSysteme::EstIdentifiant(id)) return {id};
    return {id, adresse, nom};
}

QString CheminScript()
{
    return Fncts::CheminRessource(u"resources/SelPersonID");
}

QString SelPersonID(const QStringList& arguments, const QStringList& emplacements,
                    const QString& script)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariableEmplacements),
                         ListeEmplacements(emplacements));
    return Fncts::LancerScript(script, arguments, DelaiMaxMs, environnement).reponse.value_or(QString());
}

} // namespace RevelerContact

#include "common/alerte.h"

#include "common/dialogues_ouverts.h"

#include <cstdio>

namespace Fncts
{

namespace
{

void AlerteSurStderr(const QString& texte)
{
    std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
}

ReponseDialogue DialogueSurStderr(const DemandeDialogue& d)
{
    AlerteSurStderr(d.explication.isEmpty() ? d.message : d.message + u'\n' + d.explication);
    return ReponseDialogue::Action;
}

AlerteHandler& alerteHandler()
{
    static AlerteHandler handler = AlerteSurStderr;
    return handler;
}

DialogueHandler& dialogueHandler()
{
    static DialogueHandler handler = DialogueSurStderr;
    return handler;
}

BeepHandler& beepHandler()
{
    static BeepHandler handler = [] {};
    return handler;
}

} // namespace

void BeepNbT(int nombre)
{
    for (int i = 0; i < nombre; ++i)
        beepHandler()();
}

BeepHandler SetBeepHandler(BeepHandler handler)
{
    BeepHandler ancien = std::move(beepHandler());
    beepHandler() = handler ? std::move(handler) : [] {};
    return ancien;
}

void AlerteSimple(const QStringList& lignes)
{
    alerteHandler()(lignes.join(u'\n'));
}

QString TexteErreurAuteurs()
{
    return QStringLiteral("Error ! Please contact the authors.");
}

void AlerteErreur(const QString& detail)
{
    AlerteErreur(QStringList{detail});
}

void AlerteErreur(const QStringList& details)
{
    AlerteSimple(QStringList{TexteErreurAuteurs()} + details);
}

void AlerteErreurInterne(const QString& detail)
{
    AlerteSimple({QStringLiteral("Error !"), QStringLiteral("Please contact the authors."), detail});
}

AlerteHandler SetAlerteHandler(AlerteHandler handler)
{
    AlerteHandler ancien = std::move(alerteHandler());
    alerteHandler() = handler ? std::move(handler) : AlerteSurStderr;
    return ancien;
}

DialogueHandler SetDialogueHandler(DialogueHandler handler)
{
    DialogueHandler ancien = std::move(dialogueHandler());
    dialogueHandler() = handler ? std::move(handler) : DialogueSurStderr;
    return ancien;
}

ReponseDialogue MyDialogBox(const DemandeDialogue& demande)
{
    const DialoguesOuverts::Garde garde; // the commands are off meanwhile
    // The handler then keeps the default caption.
    if (demande.action.isEmpty()) AlerteErreurInterne(QStringLiteral("My DialogBox, BtnAct = ''"));
    return dialogueHandler()(demande);
}

} // namespace Fncts

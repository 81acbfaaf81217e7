/*
 * Holds three replaceable handlers: plain alerts, message dialogs and beeps. Each is a
 * function-local static, built on first use. Each setter swaps in the new handler and returns the
 * old one. An empty handler restores the default: stderr for alerts and dialogs, and doing nothing
 * for beeps. The alert helpers all join their lines and go through the alert handler.
 */
#include "common/alerte.h"

#include "common/dialogues_ouverts.h"

#include <cstdio>

namespace Fncts
{

namespace
{

void alerteSurStderr(const QString& texte)
{
    // Printed in the local 8-bit encoding, not forced to UTF-8.
    std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
}

ReponseDialogue dialogueSurStderr(const DemandeDialogue& d)
{
    alerteSurStderr(d.explication.isEmpty() ? d.message : d.message + u'\n' + d.explication);
    // With no one to answer, the dialog counts as closed by its default button.
    return ReponseDialogue::Action;
}

AlerteHandler& alerteHandler()
{
    static AlerteHandler handler = alerteSurStderr;
    return handler;
}

DialogueHandler& dialogueHandler()
{
    static DialogueHandler handler = dialogueSurStderr;
    return handler;
}

BeepHandler& beepHandler()
{
    static BeepHandler handler = [] {};
    return handler;
}

} // namespace

void beepNbT(int nombre)
{
    // Zero or a negative count sounds nothing.
    for (int i = 0; i < nombre; ++i)
        beepHandler()();
}

BeepHandler setBeepHandler(BeepHandler handler)
{
    BeepHandler ancien = std::move(beepHandler());
    // An empty handler becomes a no-op, so beepNbT never calls an empty std::function.
    beepHandler() = handler ? std::move(handler) : [] {};
    return ancien;
}

void alerteSimple(const QStringList& lignes)
{
    alerteHandler()(lignes.join(u'\n'));
}

QString texteErreurAuteurs()
{
    return QStringLiteral("Error ! Please contact the authors.");
}

void alerteErreur(const QString& detail)
{
    alerteErreur(QStringList{detail});
}

void alerteErreur(const QStringList& details)
{
    alerteSimple(QStringList{texteErreurAuteurs()} + details);
}

void alerteErreurInterne(const QString& detail)
{
    alerteSimple(
        {QStringLiteral("Error !"), QStringLiteral("Please contact the authors."), detail});
}

AlerteHandler setAlerteHandler(AlerteHandler handler)
{
    AlerteHandler ancien = std::move(alerteHandler());
    alerteHandler() = handler ? std::move(handler) : alerteSurStderr;
    return ancien;
}

DialogueHandler setDialogueHandler(DialogueHandler handler)
{
    DialogueHandler ancien = std::move(dialogueHandler());
    dialogueHandler() = handler ? std::move(handler) : dialogueSurStderr;
    return ancien;
}

ReponseDialogue myDialogBox(const DemandeDialogue& demande)
{
    // The guard lives until the handler returns, so the dialog counts as open for its whole
    // duration.
    const DialoguesOuverts::Garde garde; // the commands are off meanwhile
    // The handler then keeps the default caption.
    if (demande.action.isEmpty()) alerteErreurInterne(QStringLiteral("My DialogBox, BtnAct = ''"));
    return dialogueHandler()(demande);
}

} // namespace Fncts

/* The interface of the module over the desktop's calendar service
 * (Evolution Data Server), loaded only when Quorisel's events are to be shown
 * in the desktop's calendar. Plain C, so that neither GLib's headers nor
 * Qt's cross it. */
#ifndef QUORISEL_MODULE_AGENDA_H
#define QUORISEL_MODULE_AGENDA_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORISEL_AGENDA_EXPORT __attribute__((visibility("default")))

/* Raised whenever the functions or their meaning change. */
#define QUORISEL_AGENDA_VERSION 1

/* What a bringing up to date changed, event by event. */
typedef struct QuoriselAgendaBilan {
    int ajoutes;
    int modifies;
    int retires;
} QuoriselAgendaBilan;

/* The reason of a failure: one line, UTF-8. */
typedef void (*QuoriselAgendaErreur)(void* contexte, const char* message);

QUORISEL_AGENDA_EXPORT int quorisel_agenda_version(void);

/* Brings the calendar of source UID `uid_source` (made, named `nom`, when
 * missing) to the VEVENTs of the iCalendar text `ics`, by UID: events added,
 * those whose date, summary, description or transparency differ modified,
 * and those of UID ending in `suffixe_uid` that `ics` no longer holds
 * removed; nothing else is touched. The session bus starts the service if
 * needed; the caller has made sure that there is a session bus. Returns 1
 * with `bilan` filled, or 0 after `erreur`. */
QUORISEL_AGENDA_EXPORT int quorisel_agenda_synchroniser(const char* uid_source, const char* nom,
                                                        const char* ics, const char* suffixe_uid,
                                                        QuoriselAgendaBilan* bilan,
                                                        QuoriselAgendaErreur erreur,
                                                        void* contexte);

/* Removes the calendar of source UID `uid_source` with all its events, which
 * it removes first. Returns 1
 * when it is gone (or was never there), 0 after `erreur`. */
QUORISEL_AGENDA_EXPORT int quorisel_agenda_retirer(const char* uid_source,
                                                   QuoriselAgendaErreur erreur, void* contexte);

#ifdef __cplusplus
}
#endif

#endif

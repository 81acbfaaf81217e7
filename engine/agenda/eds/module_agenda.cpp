// Keeps Quorisel's calendar in the desktop's calendar service through the
// service's own client library: never its files. GLib and Qt never meet
// here: this file includes no Qt header.
#include <libecal/libecal.h>

#include "engine/agenda/eds/module_agenda.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// No wait for the backend to say it is online: a wait served by no main
// loop of this thread would last the whole delay. The local backend works
// offline.
constexpr guint32 SansAttente = guint32(-1);

// Deleter for the GObject references held by Ref; a null pointer is skipped, so an empty Ref needs
// no check.
struct Liberer {
    void operator()(gpointer objet) const
    {
        if (objet) g_object_unref(objet);
    }
};
template <typename T> using Ref = std::unique_ptr<T, Liberer>;

// Reports a failure through the caller's callback with its opaque context; a null callback drops
// the message, but the failure still returns false.
class Erreur
{
public:
    Erreur(QuoriselAgendaErreur fonction, void* contexte)
        : m_fonction(fonction), m_contexte(contexte)
    {
    }
    // Says `quoi` with the service's reason; always false.
    bool operator()(const std::string& quoi, GError*& erreur) const
    {
        const std::string message = quoi + ": " + (erreur ? erreur->message : "unknown error");
        // The GError is cleared and its pointer set to null, so the same variable can be reused by
        // the next call.
        g_clear_error(&erreur);
        if (m_fonction) m_fonction(m_contexte, message.c_str());
        return false;
    }

private:
    QuoriselAgendaErreur m_fonction;
    void* m_contexte;
};

// The registry's signals go to a context of the call, not to the thread's or
// the program's main loop; pending finalisations are served before it goes.
class ContextePropre
{
public:
    // Pushed at construction, so the new context is already the thread default when the registry
    // is created later in the same function.
    ContextePropre() : m_contexte(g_main_context_new())
    {
        g_main_context_push_thread_default(m_contexte);
    }
    ~ContextePropre()
    {
        // Non-blocking iterations run until nothing is pending, then the context is popped; it
        // must be destroyed on the thread that pushed it.
        while (g_main_context_iteration(m_contexte, FALSE)) {
        }
        g_main_context_pop_thread_default(m_contexte);
        g_main_context_unref(m_contexte);
    }
    ContextePropre(const ContextePropre&) = delete;
    ContextePropre& operator=(const ContextePropre&) = delete;

private:
    GMainContext* m_contexte;
};

// What a bringing up to date compares: the properties Quorisel writes, but
// the time stamp, which changes at every search.
std::string Empreinte(ICalComponent* evenement)
{
    std::string empreinte;
    // Properties are appended in this fixed order, so two events match only when each listed
    // property serialises to the same text; a property repeated in the event adds each copy.
    for (const ICalPropertyKind genre :
         {I_CAL_DTSTART_PROPERTY, I_CAL_DTEND_PROPERTY, I_CAL_SUMMARY_PROPERTY,
          I_CAL_DESCRIPTION_PROPERTY, I_CAL_TRANSP_PROPERTY}) {
        for (Ref<ICalProperty> p(i_cal_component_get_first_property(evenement, genre)); p;
             p.reset(i_cal_component_get_next_property(evenement, genre))) {
            // The serialised string is owned here and freed at once; a null result adds nothing.
            gchar* texte = i_cal_property_as_ical_string(p.get());
            empreinte.append(texte ? texte : "");
            g_free(texte);
        }
    }
    return empreinte;
}

bool FinitPar(const std::string& texte, const std::string& fin)
{
    return texte.size() >= fin.size() &&
           texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

// The events wanted, by UID, each a component of its own.
std::map<std::string, Ref<ICalComponent>> EvenementsVoulus(const char* ics)
{
    std::map<std::string, Ref<ICalComponent>> voulus;
    // An empty text gives no wanted event, which makes a synchronisation remove every matching
    // event present.
    if (!*ics) return voulus;
    Ref<ICalComponent> calendrier(i_cal_parser_parse_string(ics));
    if (!calendrier) return voulus;
    for (Ref<ICalComponent> e(
             i_cal_component_get_first_component(calendrier.get(), I_CAL_VEVENT_COMPONENT));
         e; e.reset(i_cal_component_get_next_component(calendrier.get(), I_CAL_VEVENT_COMPONENT))) {
        const char* uid = i_cal_component_get_uid(e.get());
        // Clones outlive `calendrier`, which is released on return; a UID seen twice keeps its
        // last event, and events without a UID are dropped.
        if (uid && *uid) voulus[uid].reset(i_cal_component_clone(e.get()));
    }
    return voulus;
}

// The calendar's source, made when missing.
Ref<ESource> SourceCalendrier(ESourceRegistry* registre, const char* uid, const char* nom,
                              const Erreur& erreur)
{
    // An existing source is reused as it is: its name and backend are not changed.
    if (Ref<ESource> source{e_source_registry_ref_source(registre, uid)}) return source;
    GError* e = nullptr;
    Ref<ESource> source(e_source_new_with_uid(uid, nullptr, &e));
    // erreur always returns false, so the comma expression reports the failure and then yields
    // nullptr.
    if (!source) return erreur("the calendar could not be made", e), nullptr;
    e_source_set_display_name(source.get(), nom);
    e_source_set_parent(source.get(), "local-stub");
    auto* calendrier =
        E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR));
    e_source_backend_set_backend_name(calendrier, "local");
    // The name, parent and backend are all set before this commit, which sends the finished source
    // to the registry in one step.
    if (!e_source_registry_commit_source_sync(registre, source.get(), nullptr, &e))
        return erreur("the calendar could not be made", e), nullptr;
    return source;
}

struct Changements {
    // The first two lists borrow components owned by `voulus` and free only their cells; the
    // removal ids are made here and freed with their cells.
    GSList* ajouts = nullptr;        // ICalComponent*, owned by `voulus`
    GSList* modifications = nullptr; // the same
    GSList* retraits = nullptr;      // ECalComponentId*, owned here
    ~Changements()
    {
        g_slist_free(ajouts);
        g_slist_free(modifications);
        g_slist_free_full(retraits, reinterpret_cast<GDestroyNotify>(e_cal_component_id_free));
    }
};

void Comparer(GSList* presents, const std::map<std::string, Ref<ICalComponent>>& voulus,
              const std::string& suffixe, Changements& c)
{
    std::map<std::string, std::string> empreintes;
    // Present events without a UID are ignored; a UID present more than once keeps the fingerprint
    // of its last component.
    for (GSList* l = presents; l; l = l->next) {
        auto* composant = E_CAL_COMPONENT(l->data);
        const char* uid = e_cal_component_get_uid(composant);
        if (!uid) continue;
        empreintes[uid] = Empreinte(e_cal_component_get_icalcomponent(composant));
    }
    // Only UIDs ending with the suffix are removed, so events other applications put in this
    // calendar stay. Example: present a@s and b@s, wanted a@s changed and c@s: b@s is removed, a@s
    // modified, c@s added.
    for (const auto& [uid, empreinte] : empreintes)
        if (!voulus.count(uid) && FinitPar(uid, suffixe))
            c.retraits = g_slist_prepend(c.retraits, e_cal_component_id_new(uid.c_str(), nullptr));
    for (const auto& [uid, evenement] : voulus) {
        const auto present = empreintes.find(uid);
        if (present == empreintes.end())
            c.ajouts = g_slist_prepend(c.ajouts, evenement.get());
        else if (present->second != Empreinte(evenement.get()))
            c.modifications = g_slist_prepend(c.modifications, evenement.get());
    }
}

bool Appliquer(ECalClient* client, const Changements& c, const Erreur& erreur)
{
    // Removals, then modifications, then additions; the first failure stops the rest, and the
    // steps already done stay done.
    GError* e = nullptr;
    if (c.retraits && !e_cal_client_remove_objects_sync(client, c.retraits, E_CAL_OBJ_MOD_ALL,
                                                        E_CAL_OPERATION_FLAG_NONE, nullptr, &e))
        return erreur("the calendar's old events could not be removed", e);
    if (c.modifications &&
        !e_cal_client_modify_objects_sync(client, c.modifications, E_CAL_OBJ_MOD_ALL,
                                          E_CAL_OPERATION_FLAG_NONE, nullptr, &e))
        return erreur("the calendar's events could not be updated", e);
    GSList* uids = nullptr;
    const bool ajoutes =
        !c.ajouts || e_cal_client_create_objects_sync(client, c.ajouts, E_CAL_OPERATION_FLAG_NONE,
                                                      &uids, nullptr, &e);
    g_slist_free_full(uids, g_free);
    // erreur returns false, so a failed addition makes the result false after reporting it.
    return ajoutes || erreur("the calendar's new events could not be added", e);
}

bool Synchroniser(ESource* source, const char* ics, const std::string& suffixe,
                  QuoriselAgendaBilan& bilan, const Erreur& erreur)
{
    const auto voulus = EvenementsVoulus(ics);
    GError* e = nullptr;
    Ref<EClient> client(e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
                                                  SansAttente, nullptr, &e));
    if (!client) return erreur("the calendar could not be opened", e);
    GSList* presents = nullptr;
    // The query "#t" matches every object in the calendar.
    if (!e_cal_client_get_object_list_as_comps_sync(E_CAL_CLIENT(client.get()), "#t", &presents,
                                                    nullptr, &e))
        return erreur("the calendar could not be read", e);
    Changements c;
    Comparer(presents, voulus, suffixe, c);
    // The present components can go once compared: Comparer kept only copied UID and fingerprint
    // strings, and its lists point into `voulus`.
    g_slist_free_full(presents, g_object_unref);
    if (!Appliquer(E_CAL_CLIENT(client.get()), c, erreur)) return false;
    // The counts are written only after every step succeeded; on failure the caller keeps its
    // zeros.
    bilan = {int(g_slist_length(c.ajouts)), int(g_slist_length(c.modifications)),
             int(g_slist_length(c.retraits))};
    return true;
}

Ref<ESourceRegistry> registreEds(const Erreur& erreur)
{
    GError* e = nullptr;
    Ref<ESourceRegistry> registre(e_source_registry_new_sync(nullptr, &e));
    if (!registre) erreur("the service's source registry could not be reached", e);
    return registre;
}

} // namespace

extern "C" {

int quorisel_agenda_version(void)
{
    return QUORISEL_AGENDA_VERSION;
}

int quorisel_agenda_synchroniser(const char* uid_source, const char* nom, const char* ics,
                                 const char* suffixe_uid, QuoriselAgendaBilan* bilan,
                                 QuoriselAgendaErreur erreur, void* contexte)
{
    // Local order matters: `propre` is built before the registry and source, so it is destroyed
    // after them and serves their pending finalisations.
    const Erreur dire(erreur, contexte);
    const ContextePropre propre;
    const Ref<ESourceRegistry> registre = registreEds(dire);
    if (!registre) return 0;
    const Ref<ESource> source = SourceCalendrier(registre.get(), uid_source, nom, dire);
    QuoriselAgendaBilan b{0, 0, 0};
    const bool reussi = source && Synchroniser(source.get(), ics, suffixe_uid, b, dire);
    // A null `bilan` is accepted; otherwise it gets zeros unless the synchronisation went through.
    if (bilan) *bilan = b;
    return reussi ? 1 : 0;
}

int quorisel_agenda_retirer(const char* uid_source, QuoriselAgendaErreur erreur, void* contexte)
{
    const Erreur dire(erreur, contexte);
    const ContextePropre propre;
    const Ref<ESourceRegistry> registre = registreEds(dire);
    if (!registre) return 0;
    const Ref<ESource> source(e_source_registry_ref_source(registre.get(), uid_source));
    if (!source) return 1;
    // Emptied first: the service keeps a removed local calendar's events, and
    // would give them back to a calendar of the same UID made again.
    QuoriselAgendaBilan b{0, 0, 0};
    // An empty suffix matches every UID, so this removes every event in the calendar, not only
    // Quorisel's.
    if (!Synchroniser(source.get(), "", "", b, dire)) return 0;
    GError* e = nullptr;
    // When removal fails, dire reports the reason and returns false, so the result is 0.
    if (e_source_remove_sync(source.get(), nullptr, &e)) return 1;
    return dire("the calendar could not be removed", e) ? 1 : 0;
}

} // extern "C"

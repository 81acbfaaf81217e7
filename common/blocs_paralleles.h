#pragma once
// Long work cut into blocks that several threads produce and the calling
// thread consumes in order, each as soon as it is ready: a run over a million
// lines uses the machine's cores and still hands out its results in order.
#include <QtGlobal>

#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace Fncts
{

// Threads to add to the calling one for long work: one less than the cores.
int FilsDeRenfort();
// Sets that number whatever the cores (tests); a negative one undoes it.
void ImposerFilsDeRenfort(int nombre);

// Calls produire(j) for every block j of [0, nombre), on this thread and on
// up to `renforts` others (FilsDeRenfort() when negative), and consommer(k,
// produit) on this thread for k = 0, 1, … in order. When consommer returns
// false, no block is begun after it and the call returns false. The other
// threads have always ended when it returns. An exception from either
// function stops the work the same way and is rethrown after.
template <typename Produire, typename Consommer>
bool TraiterEnBlocs(qsizetype nombre, Produire produire, Consommer consommer, int renforts = -1)
{
    using Produit = decltype(produire(qsizetype(0)));
    enum Etat : int { Attente, Pret, Abandonne };
    struct Case {
        std::atomic<int> etat{Attente};
        std::optional<Produit> produit;
    };
    const std::unique_ptr<Case[]> cases(new Case[std::size_t(std::max<qsizetype>(nombre, 0))]);
    std::atomic<qsizetype> prochain{0};
    std::atomic<qsizetype> consommes{0};
    std::atomic<bool> abandon{false};
    std::mutex verrou;
    std::exception_ptr erreur;
    const auto retenir = [&](std::exception_ptr e) {
        const std::lock_guard<std::mutex> garde(verrou);
        if (!erreur) erreur = e;
        abandon = true;
    };
    const auto produireUn = [&](qsizetype j) {
        Case& c = cases[std::size_t(j)];
        int etat = Abandonne;
        if (!abandon) {
            try {
                c.produit.emplace(produire(j));
                etat = Pret;
            } catch (...) {
                retenir(std::current_exception());
            }
        }
        c.etat.store(etat, std::memory_order_release);
        c.etat.notify_all();
    };

    if (renforts < 0) renforts = FilsDeRenfort();
    renforts = int(std::min<qsizetype>(renforts, nombre - 1));
    // Blocks produced ahead wait in memory: the helpers keep within this lead.
    const qsizetype avance = 8 * (qsizetype(renforts) + 1);
    bool complet = true;
    {
        const auto aider = [&] {
            for (qsizetype j; (j = prochain.fetch_add(1)) < nombre;) {
                for (qsizetype c = consommes.load(); j >= c + avance && !abandon;
                     c = consommes.load())
                    consommes.wait(c);
                produireUn(j);
            }
        };
        std::vector<std::jthread> aides;
        aides.reserve(std::size_t(std::max(renforts, 0)));
        try {
            for (int i = 0; i < renforts; ++i)
                aides.emplace_back(aider);
        } catch (const std::system_error&) {
            // No more threads to be had: the work goes on with those there are.
        }
        for (qsizetype k = 0; k < nombre && complet; ++k) {
            Case& c = cases[std::size_t(k)];
            // Waiting for block k: produce the next one meanwhile.
            while (c.etat.load(std::memory_order_acquire) == Attente) {
                const qsizetype j = prochain.fetch_add(1);
                if (j < nombre)
                    produireUn(j);
                else
                    c.etat.wait(Attente, std::memory_order_acquire);
            }
            if (c.etat.load(std::memory_order_acquire) != Pret) break;
            try {
                complet = consommer(k, *c.produit);
            } catch (...) {
                retenir(std::current_exception());
                complet = false;
            }
            c.produit.reset();
            consommes.store(k + 1);
            consommes.notify_all();
        }
        if (abandon) complet = false;
        // Releases the helpers that wait for the consumer, then joins them.
        abandon = true;
        consommes.store(std::numeric_limits<qsizetype>::max() / 2);
        consommes.notify_all();
    }
    if (erreur) std::rethrow_exception(erreur);
    return complet;
}

} // namespace Fncts

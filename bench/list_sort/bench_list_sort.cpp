// Sorting one channel list in each of the user's orders, as a category of a
// large playlist is drawn: the list is sorted on the GUI thread, so each
// order is held against the 50 ms stall budget.
// Usage: bench_list_sort [entries]   (prints milliseconds per order)
#include "lists/sorting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    static const char* const words[] = {"Channel", "Sport", "Cinema", "Télé", "Kino", "Ciné", "Info", "Музыка",
                                        "Plus", "Live", "ТВ", "HD", "Max", "One", "日本"};
    QStringList names;
    names.reserve(entries);
    unsigned seed = 12345;
    for (int i = 0; i < entries; ++i) {
        seed = seed * 1103515245u + 12345u;
        names << QStringLiteral("%1 %2 %3 HD")
                     .arg(QString::fromUtf8(words[seed % 15]), QString::number((seed >> 8) % 5000),
                          QString::fromUtf8(words[(seed >> 16) % 15]));
    }
    std::printf("%d names; budget 50 ms per order on the GUI thread\n", entries);
    for (const char* order : {"asc", "desc", "natural_asc", "natural_desc"}) {
        QElapsedTimer timer;
        timer.start();
        const QStringList sorted = lists::_sort_list(names, QString::fromLatin1(order));
        std::printf("%-13s %7lld ms (%lld names)\n", order, static_cast<long long>(timer.elapsed()),
                    static_cast<long long>(sorted.size()));
    }
    return 0;
}

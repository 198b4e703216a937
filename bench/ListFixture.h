#pragma once

#include "store/StealList.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tendrilo::bench {

// The moment the list benchmarks stand at.
inline const QDateTime now(QDate(2024, 3, 1), QTime(12, 0));

// A steal order list on a real SQLite file in a temporary folder.
struct ListFixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<StealList> list;

    ListFixture()
        : database(std::make_unique<Database>(dir.filePath(QStringLiteral("dbtou.db"))))
        , list(std::make_unique<StealList>(*database)) {}

    // Rows one minute apart around `now`, half of them ripened.
    void fill(int rows) {
        std::vector<QDateTime> ripenings;
        ripenings.reserve(std::size_t(rows));
        for (int i = 0; i < rows; ++i)
            ripenings.push_back(now.addSecs(60LL * (i - rows / 2)));
        list->clear();
        list->addHarvests(QStringLiteral("草莓"), ripenings);
    }
};

} // namespace tendrilo::bench

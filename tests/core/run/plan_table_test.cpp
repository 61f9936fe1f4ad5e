// The plan made from snapshots written by hand: which pairs fail and why, and the units (chains
// and cycles, in the order they run) the rest form. Nothing here touches the disk.
#include <errno.h>

#include <QMap>
#include <QtTest>

#include "core/names/name_parts.h"
#include "core/run/dir_snapshot.h"
#include "core/run/rename_plan.h"

namespace {

// Splits each "OLD>>NEW" line at its first ">>": "a b>>ab" gives old "a b" and new "ab", so spaces
// inside names stay.
std::vector<RenamePair> Pairs(const QStringList& lines) {
    std::vector<RenamePair> pairs;
    for (const QString& line : lines) {
        const qsizetype mark = line.indexOf(QLatin1String(">>"));
        pairs.push_back({line.left(mark), line.mid(mark + 2)});
    }
    return pairs;
}

// "sub/name" puts name into the directory "sub/"; "sub/" puts sub into the working directory.
QMap<QString, QByteArray> NamesByDir(const QStringList& entries) {
    QMap<QString, QByteArray> names;
    for (QString entry : entries) {
        // The trailing slash is dropped so that GetDirPart and GetNamePart treat "sub" as a name
        // inside the working directory.
        if (entry.endsWith(QLatin1Char('/'))) entry.chop(1);
        // Each directory's names are joined as NUL-terminated UTF-8, the form SetNames takes;
        // CheckPlan looks them up by the snapshot's physical directory, so "s1/a" adds "a\0" under
        // the key GetDirPart gives for it.
        names[GetDirPart(entry)] += GetNamePart(entry).toUtf8() + '\0';
    }
    return names;
}

// Each unit as "chain OLD OLD", "cycle OLD OLD" or "fail OLD", its pairs in the order they run;
// the units of a group's run as one: "group(chain OLD; cycle OLD OLD)".
QStringList UnitsText(const RenamePlan& plan, const std::vector<RenamePair>& pairs) {
    QStringList units;
    for (size_t u = 0; u < plan.units.size(); ++u) {
        // The array is indexed by the unit's kind as an integer, so its order has to match the
        // kinds: 0 fail, 1 chain, 2 cycle.
        static const char* const kinds[] = {"fail", "chain", "cycle"};
        QString text = QLatin1String(kinds[plan.units[u].kind]);
        // begin(u) to end(u) walks the pair indices of unit u in run order, and each index is
        // mapped back to its old path.
        for (const std::int32_t* p = plan.begin(u); p != plan.end(u); ++p)
            text += QLatin1Char(' ') + pairs[size_t(*p)].oldPath;
        switch (plan.units[u].run) {
            case PlanUnit::Alone:
                units << text;
                break;
            case PlanUnit::GroupStart:
                units << "group(" + text + ")";
                break;
            case PlanUnit::GroupMore:
                // A later unit of the same run is inserted just before the closing parenthesis of
                // the previous entry, so "group(chain a.jpg)" becomes "group(chain a.jpg; chain
                // a.xmp)"; this relies on a GroupStart having been written first.
                units.last().insert(units.last().size() - 1, "; " + text);
                break;
        }
    }
    return units;
}

// "OLD OLD ...": consecutive pairs, by their old paths, that form a group.
std::vector<PairGroup> Groups(const QStringList& lines, const std::vector<RenamePair>& pairs) {
    std::vector<PairGroup> groups;
    for (const QString& line : lines) {
        const QStringList members = line.split(' ');
        // Each pair whose old path equals the line's first member starts a group as long as the
        // line: "a.jpg a.cr2 a.xmp" on pairs 0 to 2 gives {0, 3}. The later members are only
        // counted, not matched, so they must be the pairs that directly follow.
        for (size_t i = 0; i < pairs.size(); ++i)
            if (pairs[i].oldPath == members.first())
                groups.push_back({std::int32_t(i), std::int32_t(members.size())});
    }
    return groups;
}

}  // namespace

class PlanTableTest : public QObject {
    Q_OBJECT
  private slots:
    void plan_data() {
        QTest::addColumn<QStringList>("entries");  // what the directories hold
        QTest::addColumn<QStringList>("pairs");    // OLD>>NEW, in target order
        QTest::addColumn<QString>("how");          // order and nesting: "forward", "reverse",
                                                   // "undo" (reverse, parents first), "fold"
        QTest::addColumn<QStringList>("known");    // OLD *REASON: the operation could not name it
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("failures");  // OLD *REASON

        const QString f = "forward";
        const QStringList none;
        // No pair frees or takes another's name here, so each forms a chain of one.
        QTest::newRow("independent pairs each run alone")
            << QStringList{"a b", "c d"} << QStringList{"a b>>ab", "c d>>cd"} << f << none
            << QStringList{"chain a b", "chain c d"} << none;
        // Each new name is held by the next pair's old entry, so the chain runs from the last
        // holder back: h3 to h4 first, then h2, h1, and aaa last.
        QTest::newRow("chain up: numbers move up to free the first")
            << QStringList{"aaa.jpg", "h1.jpg", "h2.jpg", "h3.jpg"}
            << QStringList{"aaa.jpg>>h1.jpg", "h1.jpg>>h2.jpg", "h2.jpg>>h3.jpg", "h3.jpg>>h4.jpg"}
            << f << none << QStringList{"chain h3.jpg h2.jpg h1.jpg aaa.jpg"} << none;
        // Here each new name is freed by the pair before it, so the chain runs in the given order.
        QTest::newRow("chain down")
            << QStringList{"n2", "n3", "n4"} << QStringList{"n2>>n1", "n3>>n2", "n4>>n3"} << f
            << none << QStringList{"chain n2 n3 n4"} << none;
        // Two pairs that take each other's names form a cycle; because only ">>" splits a line,
        // names with " - " stay whole.
        QTest::newRow("swap") << QStringList{"a - b", "b - a"}
                              << QStringList{"a - b>>b - a", "b - a>>a - b"} << f << none
                              << QStringList{"cycle a - b b - a"} << none;
        // z is free and y is held by a renamed entry, so y>>z runs before x>>y, while a, b and c
        // form one cycle.
        QTest::newRow("cycle of three beside a chain")
            << QStringList{"a", "b", "c", "x", "y"}
            << QStringList{"a>>b", "b>>c", "c>>a", "x>>y", "y>>z"} << f << none
            << QStringList{"cycle a c b", "chain y x"} << none;
        // New names stay in the old entry's directory, so s1/a>>b and s2/a>>b belong to separate
        // cycles.
        QTest::newRow("cycles in two subdirectories")
            << QStringList{"s1/", "s1/a", "s1/b", "s2/", "s2/a", "s2/b"}
            << QStringList{"s1/a>>b", "s1/b>>a", "s2/a>>b", "s2/b>>a"} << f << none
            << QStringList{"cycle s1/a s1/b", "cycle s2/a s2/b"} << none;
        // By names alone these pairs would be a swap, but each new name lands in its own
        // directory, where it is free.
        QTest::newRow("one name in two directories is two names")
            << QStringList{"s1/", "s1/a", "s2/", "s2/b"} << QStringList{"s1/a>>b", "s2/b>>a"} << f
            << none << QStringList{"chain s1/a", "chain s2/b"} << none;
        // Reverse order with children first: p/x has to be renamed while p still has its name, so
        // its chain comes before the p and q cycle.
        QTest::newRow("cycle of directories: the child first, the cycle where its last pair is")
            << QStringList{"p/", "p/f", "p/x/", "q/", "q/g"}
            << QStringList{"p>>q", "p/x>>x2", "q>>p"} << "reverse" << none
            << QStringList{"chain p/x", "cycle q p"} << none;
        // Undo runs parents first: the p and q cycle runs first, and p/x2 is then found under p,
        // the name its directory has after the cycle.
        QTest::newRow("its undo: the cycle first, the child found where it is")
            << QStringList{"p/", "p/g", "q/", "q/f", "q/x2/"}
            << QStringList{"p/x2>>x", "q>>p", "p>>q"} << "undo" << none
            << QStringList{"cycle p q", "chain p/x2"} << none;
        // r>>p fails because the file p exists, and p/g, which lies under r's new name, fails with
        // it; failures come in plan order, r before p/g.
        QTest::newRow("undo below a directory whose name was taken since")
            << QStringList{"p", "r/", "r/g"} << QStringList{"p/g>>f", "r>>p"} << "undo" << none
            << QStringList{"fail r", "fail p/g"}
            << QStringList{"p/g *not renamed: its directory r was not renamed", "r *file exists"};
        // Both pairs target c; the earlier pair in target order keeps it, and the later one fails,
        // naming the winner.
        QTest::newRow("two pairs to one name: the first keeps it")
            << QStringList{"a", "b"} << QStringList{"a>>c", "b>>c"} << f << none
            << QStringList{"chain a", "fail b"} << QStringList{"b *same new name as a"};
        // n.txt is held by an entry no pair renames, so a.jpg fails; b.jpg waits for a name that
        // is never freed and fails with file exists too.
        QTest::newRow("a name held by an entry outside the batch, and a chain into it")
            << QStringList{"a.jpg", "b.jpg", "n.txt"} << QStringList{"a.jpg>>n.txt", "b.jpg>>a.jpg"}
            << f << none << QStringList{"fail a.jpg", "fail b.jpg"}
            << QStringList{"a.jpg *file exists", "b.jpg *file exists"};
        // 256 'x' is rejected while exactly 255 passes; a slash or ".." in a new name is not a
        // name.
        QTest::newRow("a name too long, and not a name")
            << QStringList{"a", "b", "c", "d"}
            << QStringList{"a>>" + QString(256, 'x'), "b>>x/y", "c>>" + QString(255, 'x'), "d>>.."}
            << f << none << QStringList{"fail a", "fail b", "chain c", "fail d"}
            << QStringList{"a *file name too long", "b *invalid name", "d *invalid name"};
        // Length counts UTF-8 bytes: 128 copies of a two-byte character make 256 bytes, over the
        // limit that 255 'x' just meets.
        QTest::newRow("a name too long in bytes, not in characters")
            << QStringList{"a"} << QStringList{"a>>" + QString(128, QChar(0xe9))} << f << none
            << QStringList{"fail a"} << QStringList{"a *file name too long"};
        // The entry gone is missing, so its pair fails; b>>gone may then take that name because no
        // entry holds it.
        QTest::newRow("an entry that is not there")
            << QStringList{"b"} << QStringList{"gone>>b2", "b>>gone"} << f << none
            << QStringList{"fail gone", "chain b"}
            << QStringList{"gone *no such file or directory"};
        // CheckPlan marks "locked/" unreachable with EACCES, so its pair fails with permission
        // denied while the unrelated a>>b still runs.
        QTest::newRow("a directory that cannot be reached")
            << QStringList{"a", "locked/"} << QStringList{"locked/x>>y", "a>>b"} << f << none
            << QStringList{"fail locked/x", "chain a"}
            << QStringList{"locked/x *permission denied"};
        // A known failure keeps its own reason; a.jpg then stays in place, so b.jpg's target
        // remains held.
        QTest::newRow("a target the operation could not name, and a chain into it")
            << QStringList{"a.jpg", "b.jpg"} << QStringList{"a.jpg>>a.jpg", "b.jpg>>a.jpg"} << f
            << QStringList{"a.jpg *no date taken"} << QStringList{"fail a.jpg", "fail b.jpg"}
            << QStringList{"a.jpg *no date taken", "b.jpg *file exists"};
        // Folded, A.txt>>a.txt matches only its own entry, which the pair frees, so it is not a
        // clash.
        QTest::newRow("case folded: a case-only change is its own entry")
            << QStringList{"A.txt", "b.txt"} << QStringList{"A.txt>>a.txt", "b.txt>>B.TXT"}
            << "fold" << none << QStringList{"chain A.txt", "chain b.txt"} << none;
        // Folded, b.TXT matches B.txt, an entry outside the batch.
        QTest::newRow("case folded: a name held in another case")
            << QStringList{"a.txt", "B.txt"} << QStringList{"a.txt>>b.TXT"} << "fold" << none
            << QStringList{"fail a.txt"} << QStringList{"a.txt *file exists"};
        // Rows other than "fold" keep case, so b.TXT and B.txt are different names.
        QTest::newRow("case kept: the same name in another case is free")
            << QStringList{"a.txt", "B.txt"} << QStringList{"a.txt>>b.TXT"} << f << none
            << QStringList{"chain a.txt"} << none;
        // x and X fold to one name, so the second pair is a duplicate target.
        QTest::newRow("case folded: two pairs to one folded name")
            << QStringList{"a", "b"} << QStringList{"a>>x", "b>>X"} << "fold" << none
            << QStringList{"chain a", "fail b"} << QStringList{"b *same new name as a"};
        // ÉTÉ is its own entry because case is kept, and the two non-ASCII names swap as a cycle.
        QTest::newRow("names beyond ASCII")
            << QStringList{"été", "ÉTÉ", "日本"} << QStringList{"été>>日本", "日本>>été"} << f
            << none << QStringList{"cycle été 日本"} << none;
    }

    void plan() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pairs);
        QFETCH(QString, how);
        QFETCH(QStringList, known);
        QFETCH(QStringList, units);
        QFETCH(QStringList, failures);
        // Plan rows give no groups, so every pair plans on its own.
        CheckPlan(entries, pairs, how, known, {}, units, failures);
    }

    // Groups: pairs renamed whole or not at all. A failing member fails the others; a group runs
    // after the pairs holding its new names, and groups that wait for each other run as one.
    void groups_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QStringList>("groups");  // the old paths of each group's pairs
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("failures");
        const QStringList none;
        // a.cr2>>x.cr2 fails on x.cr2, which no pair frees, and its whole group fails with it,
        // naming a.cr2; w.txt waits for a.jpg, fails, and takes w.xmp with it.
        QTest::newRow("a blocked group, and a group and a pair waiting for it")
            << QStringList{"a.jpg", "a.cr2", "a.xmp", "x.cr2", "w.txt", "w.xmp"}
            << QStringList{"a.jpg>>d.jpg", "a.cr2>>x.cr2", "a.xmp>>d.xmp", "w.txt>>a.jpg",
                           "w.xmp>>e.xmp"}
            << none << QStringList{"a.jpg a.cr2 a.xmp", "w.txt w.xmp"}
            << QStringList{"fail a.jpg", "fail a.cr2", "fail a.xmp", "fail w.txt", "fail w.xmp"}
            << QStringList{"a.jpg *goes with a.cr2, which fails: file exists", "a.cr2 *file exists",
                           "a.xmp *goes with a.cr2, which fails: file exists", "w.txt *file exists",
                           "w.xmp *goes with w.txt, which fails: file exists"};
        // A known failure on one member fails its group, while the unrelated b>>c still runs.
        QTest::newRow("a member the operation could not name")
            << QStringList{"a.jpg", "a.xmp", "b"}
            << QStringList{"a.jpg>>a.jpg", "a.xmp>>x.xmp", "b>>c"}
            << QStringList{"a.jpg *no date taken"} << QStringList{"a.jpg a.xmp"}
            << QStringList{"fail a.jpg", "fail a.xmp", "chain b"}
            << QStringList{"a.jpg *no date taken",
                           "a.xmp *goes with a.jpg, which fails: no date taken"};
        // b.jpg frees the group's target first, the group runs as one, and z>>a.jpg runs last
        // because it needs a.jpg free.
        QTest::newRow("a group in a chain: after its holder, before the pair waiting for it")
            << QStringList{"a.jpg", "a.xmp", "b.jpg", "z"}
            << QStringList{"a.jpg>>b.jpg", "a.xmp>>b.xmp", "b.jpg>>c.jpg", "z>>a.jpg"} << none
            << QStringList{"a.jpg a.xmp"}
            << QStringList{"chain b.jpg", "group(chain a.jpg; chain a.xmp)", "chain z"} << none;
        // Each group waits for the other's names, so both cycles join one group run.
        QTest::newRow("two groups swapping names run as one")
            << QStringList{"a.jpg", "a.xmp", "b.jpg", "b.xmp"}
            << QStringList{"a.jpg>>b.jpg", "a.xmp>>b.xmp", "b.jpg>>a.jpg", "b.xmp>>a.xmp"} << none
            << QStringList{"a.jpg a.xmp", "b.jpg b.xmp"}
            << QStringList{"group(cycle a.jpg b.jpg; cycle a.xmp b.xmp)"} << none;
        // The cycle between a.jpg and b ties b to the group, so the chain and the cycle run as
        // one.
        QTest::newRow("a member in a cycle with a pair alone: they run as one")
            << QStringList{"a.jpg", "a.xmp", "b"}
            << QStringList{"a.jpg>>b", "a.xmp>>c.xmp", "b>>a.jpg"} << none
            << QStringList{"a.jpg a.xmp"} << QStringList{"group(chain a.xmp; cycle a.jpg b)"}
            << none;
        // n.xmp blocks a.xmp and fails a.jpg's group; b.jpg's target a.jpg is then never freed, so
        // it fails with file exists and takes b.xmp with it.
        QTest::newRow("a failing group in a swap fails the other group")
            << QStringList{"a.jpg", "a.xmp", "b.jpg", "b.xmp", "n.xmp"}
            << QStringList{"a.jpg>>b.jpg", "a.xmp>>n.xmp", "b.jpg>>a.jpg", "b.xmp>>c.xmp"} << none
            << QStringList{"a.jpg a.xmp", "b.jpg b.xmp"}
            << QStringList{"fail a.jpg", "fail a.xmp", "fail b.jpg", "fail b.xmp"}
            << QStringList{"a.jpg *goes with a.xmp, which fails: file exists", "a.xmp *file exists",
                           "b.jpg *file exists",
                           "b.xmp *goes with b.jpg, which fails: file exists"};
    }
    void groups() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, known);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, units);
        QFETCH(QStringList, failures);
        CheckPlan(entries, pairs, "forward", known, groups, units, failures);
    }

    // The names of a large directory are found by their bytes, also past the first table size.
    void nameIndexGrows() {
        // 5000 names in directory 0 and one in directory 1 make 5001; lookups need an exact name
        // in the right directory, so "f", "f5000" and directory 2 all miss.
        NameIndex index;
        QByteArray names;
        for (int i = 0; i < 5000; ++i) names += "f" + QByteArray::number(i) + '\0';
        index.SetNames(0, names, false);
        // The explicit length keeps the closing NUL, which ends the name as in NamesByDir.
        index.SetNames(1, QByteArray("f1\0", 3), false);
        QCOMPARE(index.size(), qsizetype(5001));
        QVERIFY(index.Contains(0, u"f4999"));
        QVERIFY(index.Contains(1, u"f1"));
        QVERIFY(!index.Contains(1, u"f2"));
        QVERIFY(!index.Contains(0, u"f5000"));
        QVERIFY(!index.Contains(0, u"f"));
        QVERIFY(!index.Contains(2, u"f1"));
    }

  private:
    // Builds snapshots for the directories the pairs touch, fills each with its names, plans, then
    // compares units and failures. "reverse" and "undo" choose reverse order, and only "undo"
    // nests parents first.
    static void CheckPlan(const QStringList& entries, const QStringList& pairs, const QString& how,
                          const QStringList& known, const QStringList& groups,
                          const QStringList& units, const QStringList& failures) {
        const std::vector<RenamePair> renamePairs = Pairs(pairs);
        const RenameOrder order =
            how == "reverse" || how == "undo" ? RenameOrder::Reverse : RenameOrder::Forward;
        const Nesting nesting = how == "undo" ? Nesting::ParentsFirst : Nesting::ChildrenFirst;
        Snapshots snapshots = DirsOfPairs(renamePairs, order, nesting);
        const QMap<QString, QByteArray> names = NamesByDir(entries);
        for (size_t d = 0; d < snapshots.dirs.size(); ++d) {
            DirSnapshot& dir = snapshots.dirs[d];
            // The fold flag is set on the directory and passed to SetNames, so lookups and stored
            // names fold alike.
            dir.foldCase = how == "fold";
            // Only "locked/" is made unreachable, with EACCES, which shows up as permission denied
            // in the failures.
            if (dir.physical == "locked/") dir.unreachable = platform::Failure::OfErrno(EACCES);
            // A directory with no entries gets an empty byte array from value().
            snapshots.names.SetNames(std::int32_t(d), names.value(dir.physical), dir.foldCase);
        }
        std::vector<PairFailure> knownFailures;
        for (const QString& line : known) {
            // The text before " *" is the old path; every pair with that old path gets the reason
            // that follows it.
            const QString old = line.section(" *", 0, 0);
            for (size_t i = 0; i < renamePairs.size(); ++i)
                if (renamePairs[i].oldPath == old)
                    knownFailures.push_back({qsizetype(i), line.section(" *", 1)});
        }

        const RenamePlan plan = PlanRenames(renamePairs, knownFailures, snapshots, order, nesting,
                                            Groups(groups, renamePairs));
        QCOMPARE(UnitsText(plan, renamePairs), units);
        QStringList failed;
        for (const PairFailure& failure : plan.failures)
            failed << renamePairs[size_t(failure.pair)].oldPath + " *" + failure.reason;
        QCOMPARE(failed, failures);
        // Every pair is in exactly one unit.
        std::vector<int> seen(renamePairs.size(), 0);
        for (const std::int32_t pair : plan.members) ++seen[size_t(pair)];
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
    }
};

QTEST_GUILESS_MAIN(PlanTableTest)
#include "plan_table_test.moc"

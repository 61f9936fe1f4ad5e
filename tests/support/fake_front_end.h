// A front end for engine tests: answers the preview as told and records what the run showed.
#pragma once

#include <QStringList>
#include <vector>

#include "core/run/batch_run.h"

namespace testing {

class FakeFrontEnd : public RunFrontEnd {
  public:
    bool answer = true;         // the preview's answer
    qsizetype stopBefore = -1;  // ReportProgress says stop when `done` reaches it
    int previews = 0;
    QString caption;
    std::vector<RenamePair> previewed;  // the pairs of the last preview
    QStringList previewFailures;        // "TARGET *reason" (not named), then "OLD >> NEW *reason"
    PreviewLimit limit = PreviewLimit::All;
    int changeConfirmations = 0;  // calls of ConfirmChanges, answered with `answer`
    QString changesCaption;
    QString changesAction;
    QStringList changes;   // those of the last call: "TARGET: CHANGE"
    QStringList messages;  // "information: text", "exclamation: text"
    QStringList errors;    // Errors lines
    int refreshes = 0;
    int logChanges = 0;
    int waits = 0;         // calls of WaitingForLog
    int giveUpAfter = -1;  // WaitingForLog says stop on that call
    int waitsEnded = 0;

    bool ConfirmPreview(const PreviewRequest& request) override {
        ++previews;
        caption = request.caption;
        previewed = request.pairs;
        previewFailures.clear();
        for (const UnnamedTarget& t : request.unnamed)
            previewFailures.append(t.target + QLatin1String(" *") + t.reason);
        for (const PairFailure& f : request.failures) {
            const RenamePair& p = request.pairs[size_t(f.pair)];
            previewFailures.append(p.oldPath + QLatin1String(" >> ") + p.newName +
                                   QLatin1String(" *") + f.reason);
        }
        limit = request.limit;
        return answer;
    }
    bool ConfirmChanges(const ChangesRequest& request) override {
        ++changeConfirmations;
        changesCaption = request.caption;
        changesAction = request.action;
        changes.clear();
        for (const TargetChange& c : request.changes)
            changes.append(c.target + QLatin1String(": ") + c.change);
        return answer;
    }
    void ShowMessage(MessageIcon icon, const QString& text) override {
        static const char* const kinds[] = {"information", "exclamation", "critical", "question"};
        messages.append(QString::fromLatin1(kinds[int(icon)]) + QLatin1String(": ") + text);
    }
    void AppendErrorLine(const QString& line) override { errors.append(line); }
    bool ReportProgress(qsizetype done, qsizetype) override { return done != stopBefore; }
    void LogChanged() override { ++logChanges; }
    void RefreshRequested() override { ++refreshes; }
    bool WaitingForLog() override { return ++waits != giveUpAfter; }
    void WaitingForLogEnded() override { ++waitsEnded; }
};

}  // namespace testing

// "preset": patterns kept under a name, in the store the window's Pattern tab shares; a preset
// runs exactly as its pattern typed out after "pattern" would.
#include <QCoreApplication>

#include "cli/cli.h"
#include "core/pattern/presets.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The subcommand names that the usage errors list when the first word is missing or unknown.
const QString kSubWords = u"save, list, run, delete"_s;

// Shared by run and delete. A missing preset is a usage error that points to "preset list", not a
// store failure.
CommandError NoSuchPreset(const QString& name) {
    return UsageError(
        Tr("preset: no preset is named '%1' (see 'quorvel-cli preset list')").arg(name));
}

// The options after the preset's name and pattern: a usage error for an unknown order.
platform::Result<PatternChoice, CommandError> ChoiceOf(const Context& context,
                                                       const CommandArgs& args) {
    // Precondition: args.words holds "save", NAME and PATTERN, which Save checks before calling
    // this.
    PatternChoice choice;
    choice.pattern = args.words[2];
    // The default order is written as OrderWord(PatternOrder::Name), so it parses back through
    // OrderOfWord like any typed word.
    const QString orderText = args.value(QStringLiteral("order"), OrderWord(PatternOrder::Name));
    const std::optional<PatternOrder> order = OrderOfWord(orderText);
    if (!order) {
        return UsageError(
            Tr("preset save: --order takes name, taken or modified, got '%1'").arg(orderText));
    }
    choice.order = *order;
    // Companions come from the run context, so a --companions given with "preset save" is stored
    // with the preset.
    choice.companions = context.companions;
    return choice;
}

// The checks run in order: word count, name, options, then pattern. The store is written only when
// all of them pass.
CommandStatus Save(const Context& context, const PresetStore& store, const CommandArgs& args) {
    if (args.words.size() != 3)
        return UsageError(Tr("preset save takes NAME and PATTERN (quote them)"));
    const QString& name = args.words[1];
    if (const platform::Failure bad = CheckPresetName(name))
        return UsageError(Tr("preset save: %1").arg(bad.Text()));
    // A bad --order is already a CommandError and is returned as it is.
    const platform::Result<PatternChoice, CommandError> choice = ChoiceOf(context, args);
    if (!choice) return choice.failure();
    // Refused here, so that a preset always runs.
    const platform::Result<NamePattern> pattern = ParsePattern(choice->pattern);
    if (!pattern) return UsageError(Tr("preset save: %1").arg(pattern.failure().Text()));
    // Save reports Replaced when a preset with this name already existed. The old preset is
    // overwritten, not refused.
    const platform::Result<Saved> saved = store.Save({name, *choice});
    // A store failure is a CommandFailure, not a usage error: the command was right, but it could
    // not be carried out.
    if (!saved) return CommandFailure(saved.failure().Text());
    // Confirmations go through PrintError. Only List writes its rows through OutputLines.
    PrintError(*saved == Saved::Replaced ? Tr("Preset '%1' replaced.").arg(name)
                                         : Tr("Preset '%1' saved.").arg(name));
    return kDone;
}

// A line per preset: its name, its pattern and its options as "preset save" takes them, "--order"
// always, "--companions" when chosen, separated by tabs.
CommandStatus List(const PresetStore& store) {
    // A store that cannot be read fails the whole listing, and no partial list is printed.
    const platform::Result<std::vector<Preset>> presets = store.Load();
    if (!presets) return CommandFailure(presets.failure().Text());
    OutputLines lines;
    for (const Preset& preset : *presets) {
        // For example, the preset from the summary gives the row "dated", "{taken:%Y%m%d}_{n:3}",
        // "--order taken".
        QString options = u"--order "_s + OrderWord(preset.choice.order);
        if (preset.choice.companions == Companions::On) options += u" --companions"_s;
        lines.Row({preset.name, preset.choice.pattern, options});
    }
    lines.ToOut();
    return kDone;
}

// Loads every preset and looks the name up with FindPreset. The stored choice then runs through
// the same path as "pattern".
CommandStatus Run(const Context& context, const PresetStore& store, const QString& name) {
    const platform::Result<std::vector<Preset>> presets = store.Load();
    if (!presets) return CommandFailure(presets.failure().Text());
    const std::optional<Preset> preset = FindPreset(*presets, name);
    if (!preset) return NoSuchPreset(name);
    // The prefix "preset 'NAME'" names the preset in any pattern parse error.
    return RunPatternChoice(context, preset->choice, Tr("preset '%1'").arg(name));
}

// A failed store call and a name not in the store are told apart: the first is a command failure,
// the second a usage error.
CommandStatus Delete(const PresetStore& store, const QString& name) {
    const platform::Result<Deleted> deleted = store.Delete(name);
    if (!deleted) return CommandFailure(deleted.failure().Text());
    if (*deleted == Deleted::NoSuchPreset) return NoSuchPreset(name);
    PrintError(Tr("Preset '%1' deleted.").arg(name));
    return kDone;
}

// Save is handled before the --order check, since save is the only subcommand that takes --order.
CommandStatus PresetCommand(const Context& context, const CommandArgs& args) {
    const QStringList& words = args.words;
    if (words.isEmpty()) return UsageError(Tr("preset takes one of: %1").arg(kSubWords));
    const QString& what = words[0];
    // One store serves whichever subcommand runs.
    const PresetStore store;
    if (what == QLatin1String("save")) return Save(context, store, args);
    if (what != QLatin1String("list") && what != QLatin1String("run") &&
        what != QLatin1String("delete")) {
        return UsageError(Tr("preset takes one of: %1; got '%2'").arg(kSubWords, what));
    }
    // For list, run and delete, a given --order is refused rather than ignored.
    if (args.isSet(QStringLiteral("order")))
        return UsageError(Tr("preset %1: --order goes with 'preset save'").arg(what));
    if (what == QLatin1String("list")) {
        // List refuses any word after "list".
        if (words.size() != 1) return UsageError(Tr("preset list takes no NAME"));
        return List(store);
    }
    // Both run and delete take exactly one NAME after the subcommand.
    if (words.size() != 2) return UsageError(Tr("preset %1 takes one NAME").arg(what));
    if (what == QLatin1String("run")) return Run(context, store, words[1]);
    return Delete(store, words[1]);
}

}  // namespace

// One command, "preset". Its --order option is only accepted by the save subcommand.
std::vector<Command> PresetCommands() {
    return {
        {.name = QStringLiteral("preset"),
         .synopsis = Tr("preset save NAME PATTERN [--order ORDER] [--companions] | preset list | "
                        "preset run NAME | preset delete NAME",
                        "synopsis: the command and option names stay"),
         .summary = Tr(
             "keep a pattern with its --order and --companions under NAME (the window's\n"
             "      Pattern tab shares the presets); list them, one a line: NAME, PATTERN and its\n"
             "      options,\n"
             "      separated by tabs; run one, exactly as its pattern typed out; or delete one.\n"
             "      After quorvel-cli preset save dated '{taken:%Y%m%d}_{n:3}' --order taken,\n"
             "      quorvel-cli -C ~/Photos preset run dated names the photos by date"),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .arguments = Arguments::Allowed,
         .run = PresetCommand},
    };
}

}  // namespace cli

# fish completion for quorvel-cli: commands, options, the values of --order and --at, directories
# for -C/--dir, files for --from and from-csv, and the words and names of preset.

set -l commands remove-spaces replace insert upper lower cap-first cap-words number swap \
    bracket-left bracket-right edit from-csv tag-rename tag-write tag-show pattern preset attributes \
    set-time prompt undo log
set -l no_command "not __fish_seen_subcommand_from $commands"

complete -c quorvel-cli -f

# Which entries, and how: taken before or after the command.
complete -c quorvel-cli -s C -l dir -x -a '(__fish_complete_directories)' -d 'Work in this directory'
complete -c quorvel-cli -s m -l mask -x -d 'Only files matching this mask'
complete -c quorvel-cli -s r -l subdirs -d 'Include the entries of every subdirectory'
complete -c quorvel-cli -s D -l dir-mode -d 'Rename directories instead of files'
complete -c quorvel-cli -l companions -d 'With each file, the files that share its stem (RAW, sidecars)'
complete -c quorvel-cli -s s -l select -x -d 'Only this entry of the directory'
complete -c quorvel-cli -s n -l dry-run -d 'Print the preview and change nothing'
complete -c quorvel-cli -s y -l yes -d 'Rename without asking'
complete -c quorvel-cli -l no-log -d 'Write nothing to the rename log'
complete -c quorvel-cli -l separator -x -d 'The separator of artist and title'
complete -c quorvel-cli -s h -l help -d 'Show the help'
complete -c quorvel-cli -l version -d 'Show the version'

# The commands.
complete -c quorvel-cli -n $no_command -a remove-spaces -d 'Remove every space from the names'
complete -c quorvel-cli -n $no_command -a replace -d 'Replace a text in the names'
complete -c quorvel-cli -n $no_command -a insert -d 'Put a text in front of the name or extension'
complete -c quorvel-cli -n $no_command -a upper -d 'The whole name in upper case'
complete -c quorvel-cli -n $no_command -a lower -d 'The whole name in lower case'
complete -c quorvel-cli -n $no_command -a cap-first -d 'A capital first letter'
complete -c quorvel-cli -n $no_command -a cap-words -d 'A capital at the start of every word'
complete -c quorvel-cli -n $no_command -a number -d 'A common name and a running number'
complete -c quorvel-cli -n $no_command -a swap -d 'Swap the two sides of the separator'
complete -c quorvel-cli -n $no_command -a bracket-left -d 'Brackets around the side before the separator'
complete -c quorvel-cli -n $no_command -a bracket-right -d 'Brackets around the side after the separator'
complete -c quorvel-cli -n $no_command -a edit -d 'Rename by editing the names'
complete -c quorvel-cli -n $no_command -a from-csv -d 'Rename by a list of pairs from a CSV file'
complete -c quorvel-cli -n $no_command -a tag-rename -d 'Rename from the tags'
complete -c quorvel-cli -n $no_command -a tag-write -d 'Write the tags from the name'
complete -c quorvel-cli -n $no_command -a tag-show -d 'Print title, artist and kind of tag'
complete -c quorvel-cli -n $no_command -a pattern -d 'Names from a pattern (dates taken, counters, tags, filters: {name>lower})'
complete -c quorvel-cli -n $no_command -a preset -d 'Keep, list, run or delete a pattern under a name'
complete -c quorvel-cli -n $no_command -a attributes -d 'Set the attributes'
complete -c quorvel-cli -n $no_command -a set-time -d 'Set the last-modified time'
complete -c quorvel-cli -n $no_command -a prompt -d 'Ask for each new name in turn'
complete -c quorvel-cli -n $no_command -a undo -d 'List or undo the logged operations'
complete -c quorvel-cli -n $no_command -a log -d 'The rename log'

# The commands' own options and words.
complete -c quorvel-cli -n '__fish_seen_subcommand_from replace' -l case-sensitive -d 'Regard letter case'
complete -c quorvel-cli -n '__fish_seen_subcommand_from replace' -l regex -d 'SEARCH is a regular expression'
complete -c quorvel-cli -n '__fish_seen_subcommand_from insert' -l at -x -a 'begin end' -d 'Where the text goes'
complete -c quorvel-cli -n '__fish_seen_subcommand_from number' -l name -x -d 'The common name'
complete -c quorvel-cli -n '__fish_seen_subcommand_from number' -l start -x -d 'The first number and its digits'
complete -c quorvel-cli -n '__fish_seen_subcommand_from edit' -l from -r -F -d 'Read the names from this file'
complete -c quorvel-cli -n '__fish_seen_subcommand_from tag-rename tag-write' -l order -x -a 'title-artist artist-title' -d 'The order of title and artist'
complete -c quorvel-cli -n '__fish_seen_subcommand_from pattern preset' -l order -x -a 'name taken modified' -d 'The order the counter counts in'
complete -c quorvel-cli -n '__fish_seen_subcommand_from from-csv' -F -d 'The list (- for standard input)'
complete -c quorvel-cli -n '__fish_seen_subcommand_from preset; and not __fish_seen_subcommand_from save list run delete' -a 'save list run delete'
complete -c quorvel-cli -n '__fish_seen_subcommand_from preset; and __fish_seen_subcommand_from run delete' -a '(quorvel-cli preset list 2>/dev/null | cut -f1)' -d 'Preset'
complete -c quorvel-cli -n '__fish_seen_subcommand_from attributes' -l read-only -d 'Read-only'
complete -c quorvel-cli -n '__fish_seen_subcommand_from attributes' -l archive -d 'Archive'
complete -c quorvel-cli -n '__fish_seen_subcommand_from attributes' -l hidden -d 'Hidden'
complete -c quorvel-cli -n '__fish_seen_subcommand_from attributes' -l system -d 'System'
complete -c quorvel-cli -n '__fish_seen_subcommand_from set-time' -l created -d 'The creation time (not settable on Linux)'
complete -c quorvel-cli -n '__fish_seen_subcommand_from set-time' -l modified -d 'The last-modified time'
complete -c quorvel-cli -n '__fish_seen_subcommand_from set-time' -l date -x -d 'YYYY-MM-DD or MM/DD/YYYY'
complete -c quorvel-cli -n '__fish_seen_subcommand_from set-time' -l time -x -d 'HH:MM[:SS] or HH:MM:SS AM|PM'
complete -c quorvel-cli -n '__fish_seen_subcommand_from undo; and not __fish_seen_subcommand_from list' -a list -d 'List the logged operations'
complete -c quorvel-cli -n '__fish_seen_subcommand_from log; and not __fish_seen_subcommand_from path show clear' -a 'path show clear'

/* The floor for renaming a directory's files: readdir + renameat2, nothing else. Every entry
 * whose name starts with "f" gets that letter changed to "g", or, when the directory holds
 * no such name, every "g" back to "f": so it can run again and again on one directory. Used
 * by cycle_cli_bench.sh.
 *
 *   floor_rename DIR */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: floor_rename DIR\n");
        return 2;
    }
    DIR* d = opendir(argv[1]);
    if (!d) {
        perror(argv[1]);
        return 1;
    }
    const int dfd = dirfd(d);
    char from = 'g', to = 'f';
    struct dirent* e;
    while ((e = readdir(d))) {
        if (e->d_name[0] == 'f') {
            from = 'f', to = 'g';
            break;
        }
    }
    rewinddir(d);
    char target[256];
    while ((e = readdir(d))) {
        if (e->d_name[0] != from) continue;
        snprintf(target, sizeof target, "%c%s", to, e->d_name + 1);
        if (renameat2(dfd, e->d_name, dfd, target, RENAME_NOREPLACE) != 0) perror("renameat2");
    }
    closedir(d);
    return 0;
}

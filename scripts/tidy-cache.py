#!/usr/bin/env python3
"""Runs clang-tidy over the translation units of a compile database, in parallel, and keeps what it said
about each one in a cache, so that a file whose inputs did not change is not checked again.

The key of a translation unit is the hash of everything that can change what clang-tidy says about it:
the clang-tidy binary (its version, and the size and time of it and of the LLVM libraries it loads), the
clang that preprocesses, every .clang-tidy file it may read, the options given here (header filter, extra
arguments), every compile command of the file in the database, the file preprocessed with those same
flags, and the exact text of every file that preprocessing read (comments hold NOLINT, and a finding quotes
its line). The clone's folder and the build folder are replaced by placeholders first, so that a clone in
another folder finds what an earlier one stored; a hit prints the stored output with the placeholders
turned back into this clone's folders.

The output and exit status are what clang-tidy gives: its standard output and standard error per file, in
the database's order, and 1 when clang-tidy failed on any file. A file whose key cannot be made (clang
cannot preprocess it) is checked and nothing is stored. Entries are written to a temporary file and
renamed into place, so a run in parallel never reads half of one; entries unused for --max-age-days are
dropped at the end of each run, and then the oldest ones while the cache is over --max-size-mb.
"""

import argparse
import concurrent.futures
import hashlib
import json
import multiprocessing
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

# Bumped whenever what goes into a key, or the layout of an entry, changes.
FORMAT = b"chargen tidy cache 1"
ENTRY_SUFFIX = ".json"


class Folders:
    """The clone's folder and the build folder, each as given and as resolved, and the placeholders that
    stand for them in keys and entries. The longest path is replaced first: the build folder usually lies
    inside the clone."""

    def __init__(self, root, build):
        pairs = []
        for name, path in (("BUILD", build), ("ROOT", root)):
            pairs.append((path, f"@@CHARGEN_{name}@@"))
            real = os.path.realpath(path)
            if real != path:
                pairs.append((real, f"@@CHARGEN_{name}_REAL@@"))
        pairs.sort(key=lambda pair: len(pair[0]), reverse=True)
        self.pairs = pairs
        self.bytes_pairs = [(path.encode(), mark.encode()) for path, mark in pairs]
        # In the stored text a path counts only as a whole: /x/build is not replaced inside /x/build-ci.
        self.to_marks = re.compile(
            "|".join(re.escape(path) + r"(?![\w.+-])" for path, _ in pairs))
        self.mark_of = dict(pairs)
        self.to_paths = re.compile("|".join(re.escape(mark) for _, mark in pairs))
        self.path_of = {mark: path for path, mark in pairs}

    def key_bytes(self, data):
        """The bytes hashed for a key: a plain replace, as it runs over megabytes of preprocessed code."""
        for path, mark in self.bytes_pairs:
            data = data.replace(path, mark)
        return data

    def store(self, text):
        return self.to_marks.sub(lambda m: self.mark_of[m.group(0)], text)

    def restore(self, text):
        return self.to_paths.sub(lambda m: self.path_of[m.group(0)], text)


def run(command, **kwargs):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False, **kwargs)


def file_stamp(path):
    status = os.stat(path)
    return f"{os.path.realpath(path)} {status.st_size} {status.st_mtime_ns}".encode()


def binary_identity(binary):
    """The version a tool reports, and the size and time of its file and of the LLVM and Clang libraries
    it loads: a rebuilt package changes one of them."""
    digest = hashlib.sha256()
    digest.update(run([binary, "--version"]).stdout)
    digest.update(file_stamp(binary))
    libraries = run(["ldd", binary]).stdout.decode(errors="replace") if shutil.which("ldd") else ""
    for line in libraries.splitlines():
        match = re.search(r"=>\s+(\S*lib(?:clang|LLVM)\S*)", line)
        if match and os.path.exists(match.group(1)):
            digest.update(file_stamp(match.group(1)))
    return digest.digest()


def find_clang(clang_tidy):
    """The clang++ installed beside this clang-tidy, whose preprocessor sees what clang-tidy's does (the
    same built-in headers and macros); None when there is none."""
    real = os.path.realpath(clang_tidy)
    beside = os.path.join(os.path.dirname(real), "clang++")
    if os.access(beside, os.X_OK):
        return beside
    match = re.search(r"-(\d+)$", os.path.basename(clang_tidy))
    if match:
        return shutil.which(f"clang++-{match.group(1)}")
    return None


def config_files(root):
    """Every .clang-tidy that clang-tidy may read for a file of the clone: those in the clone, and those
    in the folders above it, as (placeholder path, contents)."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders if name != ".git")
        if ".clang-tidy" in files:
            found.append(os.path.join(folder, ".clang-tidy"))
    parent = os.path.dirname(os.path.abspath(root))
    while True:
        candidate = os.path.join(parent, ".clang-tidy")
        if os.path.isfile(candidate):
            found.append(candidate)
        if os.path.dirname(parent) == parent:
            break
        parent = os.path.dirname(parent)
    result = []
    for path in found:
        with open(path, "rb") as handle:
            result.append((os.path.relpath(path, root).encode(), handle.read()))
    return result


def arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def preprocess_command(clang, args, extra_args):
    """The compile command turned into clang's -E with the same flags: no object file, no dependency
    file. The driver mode follows the compiler's name, as clang-tidy's does."""
    compiler = os.path.basename(args[0])
    mode = "g++" if re.sub(r"[-.\d]+$", "", compiler).endswith("++") else "gcc"
    command = [clang, f"--driver-mode={mode}"]
    skip_next = False
    for arg in args[1:]:
        if skip_next:
            skip_next = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip_next = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        command.append(arg)
    # Written to the standard output whatever the command said: a key made of nothing would hit forever.
    return command + extra_args + ["-E", "-o", "-"]


# Searched for after a newline, which is quicker than a multi-line pattern over megabytes.
LINE_MARKER = re.compile(rb'\n# \d+ "((?:[^"\\]|\\.)*)"')


class Checker:
    def __init__(self, options):
        self.options = options
        self.folders = Folders(options.root, options.build)
        self.clang = find_clang(options.clang_tidy)
        self.file_hashes = {}
        self.cache = options.cache_dir
        self.common = self.common_key() if self.cache else b""

    def tidy_command(self, name):
        command = [self.options.clang_tidy]
        if self.options.header_filter is not None:
            command.append("-header-filter=" + self.options.header_filter)
        command += ["-extra-arg=" + arg for arg in self.options.extra_arg]
        command += ["-p=" + self.options.build, "-quiet", name]
        return command

    def common_key(self):
        """What every file's key shares: the tools, the configuration and the options."""
        digest = hashlib.sha256(FORMAT)
        digest.update(binary_identity(self.options.clang_tidy))
        digest.update(binary_identity(self.clang))
        for path, contents in config_files(self.options.root):
            digest.update(b"config\0" + path + b"\0" + contents + b"\0")
        # The configuration clang-tidy makes of those files with its defaults, checks and their options.
        dumped = run([self.options.clang_tidy, "--dump-config"], cwd=self.options.root)
        digest.update(self.folders.key_bytes(dumped.stdout))
        # The command line without the file: header filter, extra arguments.
        line = json.dumps(self.tidy_command("")).encode()
        digest.update(b"options\0" + self.folders.key_bytes(line) + b"\0")
        return digest.digest()

    def hash_file(self, path):
        """The hash of a file's text, read once per process: no file changes while lint runs."""
        known = self.file_hashes.get(path)
        if known is None:
            try:
                with open(path, "rb") as handle:
                    known = hashlib.sha256(handle.read()).digest()
            except OSError:
                known = b"unreadable"
            self.file_hashes[path] = known
        return known

    def key(self, entries):
        """The key of one file, over every compile command the database holds for it; None when one of
        them cannot be preprocessed."""
        digest = hashlib.sha256(self.common)
        for entry in entries:
            args = arguments(entry)
            described = json.dumps([entry["directory"], entry["file"], args]).encode()
            digest.update(b"command\0" + self.folders.key_bytes(described) + b"\0")
            result = run(preprocess_command(self.clang, args, self.options.extra_arg), cwd=entry["directory"])
            if result.returncode != 0:
                return None
            digest.update(b"preprocessed\0" + self.folders.key_bytes(result.stdout) + b"\0")
            read = {}
            for match in LINE_MARKER.finditer(b"\n" + result.stdout):
                name = re.sub(rb"\\(.)", rb"\1", match.group(1)).decode(errors="surrogateescape")
                read.setdefault(os.path.normpath(os.path.join(entry["directory"], name)), match.group(1))
            # Output without the file's own line markers is not what a key can be made of.
            if os.path.normpath(os.path.join(entry["directory"], entry["file"])) not in read:
                return None
            for path, name in read.items():
                if os.path.isfile(path):
                    digest.update(b"read\0" + self.folders.key_bytes(name) + b"\0" + self.hash_file(path))
        return digest.hexdigest()

    def entry_path(self, key):
        return os.path.join(self.cache, key[:2], key + ENTRY_SUFFIX)

    def load(self, key):
        path = self.entry_path(key)
        try:
            with open(path, encoding="utf-8") as handle:
                stored = json.load(handle)
        except (OSError, ValueError):
            return None
        try:
            # The time of last use, which trim() goes by.
            os.utime(path)
        except OSError:
            pass
        if not isinstance(stored, dict) or {"returncode", "stdout", "stderr"} - stored.keys():
            return None
        return stored

    def save(self, key, stored):
        """Writes an entry beside its place and renames it there: a reader sees all of it or none. A cache
        that cannot be written costs only the time."""
        path = self.entry_path(key)
        temporary = None
        try:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            handle, temporary = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-")
            with os.fdopen(handle, "w", encoding="utf-8") as out:
                json.dump(stored, out)
            os.replace(temporary, path)
        except OSError:
            if temporary and os.path.exists(temporary):
                os.unlink(temporary)

    def check(self, name, entries):
        """("hit", "miss" or "uncached", return code, standard output, standard error) of clang-tidy on
        one file, as text."""
        key = self.key(entries) if self.cache else None
        if key is not None:
            stored = self.load(key)
            if stored is not None:
                return ("hit", stored["returncode"], self.folders.restore(stored["stdout"]),
                        self.folders.restore(stored["stderr"]))
        result = run(self.tidy_command(name))
        stdout = result.stdout.decode(errors="surrogateescape")
        stderr = result.stderr.decode(errors="surrogateescape")
        if result.returncode < 0:
            stderr += f"{name}: terminated by signal {-result.returncode}\n"
        # A crash or a kill says nothing of the file: not kept.
        if key is None or result.returncode < 0:
            return "uncached", result.returncode, stdout, stderr
        self.save(key, {"returncode": result.returncode, "stdout": self.folders.store(stdout),
                        "stderr": self.folders.store(stderr)})
        return "miss", result.returncode, stdout, stderr


# The checker of this run, set before the worker processes are forked, which inherit it.
CHECKER = None


def check_file(name, entries):
    return CHECKER.check(name, entries)


def trim(cache, max_age_days, max_size_mb):
    """Drops the entries unused for max_age_days, then the least recently used while the cache is larger
    than max_size_mb, and temporary files a killed run left behind."""
    now = time.time()
    kept = []
    for folder, _, files in os.walk(cache):
        for name in files:
            path = os.path.join(folder, name)
            try:
                status = os.stat(path)
            except OSError:
                continue
            age = now - status.st_mtime
            stale_temporary = name.startswith(".tmp-") and age > 3600
            if stale_temporary or name.endswith(ENTRY_SUFFIX) and age > max_age_days * 86400:
                try:
                    os.unlink(path)
                except OSError:
                    pass
            elif name.endswith(ENTRY_SUFFIX):
                kept.append((status.st_mtime, status.st_size, path))
    total = sum(size for _, size, _ in kept)
    for _, size, path in sorted(kept):
        if total <= max_size_mb * 1024 * 1024:
            break
        try:
            os.unlink(path)
        except OSError:
            pass
        total -= size


def default_cache_dir():
    if os.environ.get("LINT_CACHE", "1") == "0":
        return None
    if os.environ.get("LINT_CACHE_DIR"):
        return os.environ["LINT_CACHE_DIR"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "character-creator", "tidy")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("-p", dest="build", required=True, help="the build folder with compile_commands.json")
    parser.add_argument("--root", default=os.getcwd(), help="the clone's folder (the current one)")
    parser.add_argument("--clang-tidy", default="clang-tidy", help="the clang-tidy to run")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count(), help="processes at once")
    parser.add_argument("--header-filter", help="clang-tidy's -header-filter")
    parser.add_argument("--extra-arg", action="append", default=[], help="clang-tidy's -extra-arg")
    parser.add_argument("--cache-dir", default=default_cache_dir(),
                        help="the cache (LINT_CACHE_DIR, or character-creator/tidy in XDG_CACHE_HOME)")
    parser.add_argument("--no-cache", action="store_true", help="check every file (also LINT_CACHE=0)")
    parser.add_argument("--max-age-days", type=float, default=30, help="drop entries unused this long")
    parser.add_argument("--max-size-mb", type=float, default=500, help="keep the cache under this size")
    parser.add_argument("files", nargs="*", default=[".*"], help="regular expressions on the files' paths")
    options = parser.parse_args()

    options.root = os.path.abspath(options.root)
    options.build = os.path.abspath(options.build)
    options.clang_tidy = shutil.which(options.clang_tidy) or options.clang_tidy
    if options.no_cache:
        options.cache_dir = None
    with open(os.path.join(options.build, "compile_commands.json"), encoding="utf-8") as handle:
        database = json.load(handle)

    if options.cache_dir and not find_clang(options.clang_tidy):
        print("tidy-cache: no clang++ beside clang-tidy to preprocess with; checking without the cache",
              file=sys.stderr)
        options.cache_dir = None
    global CHECKER  # pylint: disable=global-statement
    CHECKER = Checker(options)

    wanted = re.compile("|".join(options.files))
    by_file = {}
    for entry in database:
        name = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if wanted.search(name):
            by_file.setdefault(name, []).append(entry)

    # Processes, not threads: hashing and searching megabytes of preprocessed code a file is Python's own
    # work, which threads would take turns at.
    status = 0
    counts = {"hit": 0, "miss": 0, "uncached": 0}
    pool = concurrent.futures.ProcessPoolExecutor(max_workers=max(1, options.jobs),
                                                  mp_context=multiprocessing.get_context("fork"))
    with pool:
        futures = [pool.submit(check_file, name, entries) for name, entries in by_file.items()]
        for future in futures:
            what, returncode, stdout, stderr = future.result()
            counts[what] += 1
            if returncode != 0:
                status = 1
            for stream, text in ((sys.stdout, stdout), (sys.stderr, stderr)):
                stream.buffer.write(text.encode(errors="surrogateescape"))
                stream.flush()

    if options.cache_dir:
        trim(options.cache_dir, options.max_age_days, options.max_size_mb)
        print(f"tidy-cache: {len(by_file)} files, {counts['hit']} from the cache, {counts['miss']} checked "
              f"and stored, {counts['uncached']} checked without storing", file=sys.stderr)
    return status


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # pylint: disable=broad-except
        # 1 means that clang-tidy failed on a file; a fault of this script must not read as that.
        print(f"tidy-cache: {type(error).__name__}: {error}", file=sys.stderr)
        sys.exit(3)

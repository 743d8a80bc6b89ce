"""Installs the tree into a temporary folder, moves it, and runs the moved programs.

The folder's name has a blank and a Chinese character, as an operator's home folder may. The moved
tree must find its libraries, its module and the built-in site's recordings by itself: the walk runs
the real dashboard with the module on that site and exports a workbook into a folder of the same kind.

usage: install_and_run.py CMAKE BUILD_DIR WORK_DIR VERSION
"""
import glob
import os
import re
import shutil
import subprocess
import sys

RUN_PATH = "$ORIGIN/../lib"


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=False, **options)


def binaries(tree):
    programs = glob.glob(os.path.join(tree, "bin", "*"))
    libraries = glob.glob(os.path.join(tree, "lib", "*.so*"))
    assert programs and libraries, (programs, libraries)
    return programs + libraries


def check_run_paths(tree):
    for binary in binaries(tree):
        dynamic = run(["readelf", "-d", binary]).stdout
        paths = re.findall(r"\((?:RPATH|RUNPATH)\)\s+Library (?:rpath|runpath): \[(.*)\]", dynamic)
        needs_ours = re.search(r"\(NEEDED\).*\[lib(corlith|platform)\.so\]", dynamic)
        if needs_ours:
            assert paths == [RUN_PATH], (binary, paths)
        else:
            assert all(path == RUN_PATH for path in paths), (binary, paths)


def check_libraries_resolve_inside(tree):
    for binary in binaries(tree):
        for line in run(["ldd", binary]).stdout.splitlines():
            found = re.match(r"\s*(lib(?:corlith|platform)\.so)\s+=>\s+(.+?)\s+\(0x", line)
            if found:
                assert os.path.realpath(found.group(2)).startswith(os.path.realpath(tree)), (binary, line)
            assert "not found" not in line, (binary, line)


def main():
    cmake, build, work, version = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    placed = os.path.join(work, "placed")
    installed = run([cmake, "--install", build, "--prefix", placed])
    assert installed.returncode == 0, installed.stdout + installed.stderr
    moved = os.path.join(work, "moved 巡 tree")
    os.rename(placed, moved)

    check_run_paths(moved)
    check_libraries_resolve_inside(moved)
    assert glob.glob(os.path.join(moved, "share", "patrolvue", "site", "recordings", "*.mp4"))

    shown = run([os.path.join(moved, "bin", "patrolvue-dashboard"), "--version"])
    assert shown.returncode == 0 and shown.stdout.strip() == "patrolvue-dashboard " + version, shown

    output = os.path.join(work, "导出 output")
    walked = run([os.path.join(moved, "bin", "patrolvue-walk"), "--output", output], cwd=work)
    sys.stdout.write(walked.stdout)
    sys.stderr.write(walked.stderr)
    assert walked.returncode == 0, walked.returncode
    assert len(glob.glob(os.path.join(output, "export", "*.xlsx"))) == 1, os.listdir(output)
    assert glob.glob(os.path.join(output, "screens", "*.png")), os.listdir(output)
    print("the moved tree ran")


if __name__ == "__main__":
    main()

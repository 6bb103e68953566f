"""The build backend of the arena_controller package (PEP 517, with PEP 660's editable installs).

The package is pure Python, so its wheel is a zip of the package's folder and a few metadata
files: this backend makes it with the standard library alone. It needs nothing downloaded, so a
plain `pip install DIR` works offline, in a fresh virtual environment too, where pip's build
isolation would otherwise fetch setuptools from an index that an offline machine cannot reach.

The project's name, version, description and Python requirement are read from pyproject.toml's
[project] table; the wheel holds every file of arena_controller/ but caches.
"""

from __future__ import annotations

import base64
import hashlib
import io
import os
import re
import tarfile
import zipfile
from pathlib import Path
from typing import Any, Dict, List, Optional, Tuple

SOURCE = Path(__file__).resolve().parent.parent
PACKAGE = "arena_controller"
_SKIPPED_PARTS = {"__pycache__"}
_SKIPPED_SUFFIXES = {".pyc", ".pyo"}


def _project() -> Dict[str, Any]:
    """pyproject.toml's [project] table: read whole with tomllib (Python 3.11 on), else its plain
    string keys (name, version, description, requires-python) alone."""
    path = SOURCE / "pyproject.toml"
    text = path.read_text(encoding="utf-8")
    try:
        import tomllib
    except ImportError:
        table = re.search(r"^\[project\]\s*$(.*?)(?=^\[|\Z)", text, re.S | re.M)
        project: Dict[str, Any] = dict(
            re.findall(r'^(\w[\w-]*)\s*=\s*"([^"]*)"\s*$', table.group(1), re.M)) if table else {}
    else:
        project = tomllib.loads(text).get("project", {})
    for key in ("name", "version"):
        if key not in project:
            raise RuntimeError(f"{path}: [project] has no {key}")
    return project


def _dist_name(project: Dict[str, Any]) -> str:
    return re.sub(r"[-_.]+", "_", project["name"])


def _metadata(project: Dict[str, Any]) -> str:
    lines = ["Metadata-Version: 2.1", f"Name: {project['name']}", f"Version: {project['version']}"]
    if "description" in project:
        lines.append(f"Summary: {project['description']}")
    if "requires-python" in project:
        lines.append(f"Requires-Python: {project['requires-python']}")
    lines += [f"Classifier: {classifier}" for classifier in project.get("classifiers", [])]
    for extra, requirements in project.get("optional-dependencies", {}).items():
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {requirement}; extra == "{extra}"'
                  for requirement in requirements]
    readme = SOURCE / "README.md"
    if readme.exists():
        lines.append("Description-Content-Type: text/markdown")
        return "\n".join(lines) + "\n\n" + readme.read_text(encoding="utf-8")
    return "\n".join(lines) + "\n"


_WHEEL = "Wheel-Version: 1.0\nGenerator: arena_build\nRoot-Is-Purelib: true\nTag: py3-none-any\n"


def _package_files() -> List[Tuple[str, Path]]:
    """(name in the wheel, file) for every file of the package, in a fixed order."""
    files = []
    for path in sorted((SOURCE / PACKAGE).rglob("*")):
        relative = path.relative_to(SOURCE)
        if not path.is_file() or _SKIPPED_PARTS & set(relative.parts):
            continue
        if path.suffix in _SKIPPED_SUFFIXES:
            continue
        files.append((relative.as_posix(), path))
    return files


def _record_line(name: str, data: bytes) -> str:
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def _write_wheel(directory: str, contents: List[Tuple[str, bytes]]) -> str:
    project = _project()
    dist = f"{_dist_name(project)}-{project['version']}"
    info = f"{dist}.dist-info"
    entries = list(contents) + [(f"{info}/METADATA", _metadata(project).encode()),
                                (f"{info}/WHEEL", _WHEEL.encode())]
    record = [_record_line(name, data) for name, data in entries] + [f"{info}/RECORD,,"]
    entries.append((f"{info}/RECORD", ("\n".join(record) + "\n").encode()))
    filename = f"{dist}-py3-none-any.whl"
    with zipfile.ZipFile(os.path.join(directory, filename), "w", zipfile.ZIP_DEFLATED) as wheel:
        for name, data in entries:
            # A fixed date: the same sources make the same wheel.
            entry = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            entry.external_attr = 0o644 << 16
            wheel.writestr(entry, data, zipfile.ZIP_DEFLATED)
    return filename


def get_requires_for_build_wheel(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    return []


def get_requires_for_build_sdist(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    return []


def get_requires_for_build_editable(config_settings: Optional[Dict[str, Any]] = None) -> List[str]:
    return []


def _built_library() -> Optional[Path]:
    """The Controller library that a wheel built from arena's source tree is to load: the one
    ARENA_CONTROLLER_LIBRARY names as pip runs, else the tree's own build (build/, as arena's
    scripts build it), if there is one."""
    named = os.environ.get("ARENA_CONTROLLER_LIBRARY")
    if named:
        return Path(named).resolve()
    built = SOURCE.parent / "build" / "libController.so.1"
    return built.resolve() if built.exists() else None


def build_wheel(wheel_directory: str, config_settings: Optional[Dict[str, Any]] = None,
                metadata_directory: Optional[str] = None) -> str:
    contents = [(name, path.read_bytes()) for name, path in _package_files()]
    # An installed copy (PREFIX/share/arena/python) says where the installed library lies; a wheel
    # built from the sources records the library built beside them, so that the installed package
    # finds it without a variable set.
    recorded = f"{PACKAGE}/_installed_library.py"
    library = _built_library()
    if library is not None and all(name != recorded for name, _ in contents):
        contents.append((recorded, (
            "# Written by the package's build: where the Controller library lies.\n"
            f"ABSOLUTE_PATH = {str(library)!r}\n").encode()))
    return _write_wheel(wheel_directory, contents)


def build_editable(wheel_directory: str, config_settings: Optional[Dict[str, Any]] = None,
                   metadata_directory: Optional[str] = None) -> str:
    # An editable install puts the sources' folder on the interpreter's path.
    return _write_wheel(wheel_directory, [(f"{PACKAGE}.pth", f"{SOURCE}\n".encode())])


def build_sdist(sdist_directory: str, config_settings: Optional[Dict[str, Any]] = None) -> str:
    project = _project()
    dist = f"{_dist_name(project)}-{project['version']}"
    names = ["pyproject.toml", "README.md", "build_backend/arena_build.py"]
    files = [(name, SOURCE / name) for name in names if (SOURCE / name).exists()]
    files += _package_files()
    filename = f"{dist}.tar.gz"
    with tarfile.open(os.path.join(sdist_directory, filename), "w:gz") as sdist:
        for name, path in files:
            data = path.read_bytes()
            entry = tarfile.TarInfo(f"{dist}/{name}")
            entry.size = len(data)
            entry.mtime = 1577836800
            entry.mode = 0o644
            sdist.addfile(entry, io.BytesIO(data))
        info = _metadata(project).encode()
        entry = tarfile.TarInfo(f"{dist}/PKG-INFO")
        entry.size = len(info)
        entry.mtime = 1577836800
        entry.mode = 0o644
        sdist.addfile(entry, io.BytesIO(info))
    return filename

// What the page's scripts (and the browser tests) use of Emscripten's file
// system, under names that stay: the program's JavaScript is optimised as a
// whole (closure), which renames everything inside it, the file system's
// calls and the fields of what they return too. Compiled with the program
// (--post-js); the page sees it as the global FS, with Emscripten's calls.
'use strict';

window['FS'] = {
  'readdir': (path) => FS.readdir(path),
  'stat': (path) => {
    const stat = FS.stat(path);
    return {'mode': stat.mode, 'mtime': stat.mtime, 'size': stat.size};
  },
  'isFile': (mode) => FS.isFile(mode),
  'readFile': (path) => FS.readFile(path),
  'writeFile': (path, data) => FS.writeFile(path, data),
  'utime': (path, atime, mtime) => FS.utime(path, atime, mtime),
  'unlink': (path) => FS.unlink(path),
  'mkdir': (path) => FS.mkdir(path),
  'chdir': (path) => FS.chdir(path),
  'cwd': () => FS.cwd(),
  'analyzePath': (path) => ({'exists': FS.analyzePath(path).exists}),
};

/*
 * Answers path queries through stat and readdir, converting names between program text and the
 * file system's bytes.
 */
#include "base/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include "base/utf.h"

PathKind WhatPathNames(std::u16string_view path) {
  struct stat status;
  if (stat(EncodeName(path).c_str(), &status) != 0) return PathKind::Nothing;
  return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::File;
}

std::vector<std::u16string> ListFolder(std::u16string_view path) {
  std::vector<std::u16string> names;
  DIR *folder = opendir(EncodeName(path).c_str());
  if (!folder) return names;
  while (const dirent *entry = readdir(folder)) names.push_back(DecodeName(entry->d_name));
  closedir(folder);
  return names;
}

/*
 * Filters the shader folder's listing to names whose extension contains "fs" and stores their full
 * paths in shaderList, replacing its previous contents.
 */
#include "shader_list.h"

#include "base/files.h"
#include "base/text.h"
#include "settings/shader_dir.h"

bool IsShaderName(std::u16string_view name) {
  if (name == u"." || name == u"..") return false;
  const size_t dot = name.rfind(u'.');
  return dot != std::u16string_view::npos && Contains(name.substr(dot + 1), u"fs");
}

void BuildShaderList() {
  shaderList.clear();
  for (const std::u16string &name : ListFolder(shaderDir))
    if (IsShaderName(name)) shaderList.push_back(shaderDir + name);
}

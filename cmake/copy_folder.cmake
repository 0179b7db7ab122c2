# Makes the folder TO and copies the content of FROM into it; FROM may be missing (no files yet).
file(MAKE_DIRECTORY ${TO})
if(EXISTS ${FROM})
  file(COPY ${FROM}/ DESTINATION ${TO})
endif()

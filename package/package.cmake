# What is installed beside the programs, and the packages of the install
# tree: `cpack -G DEB` or `cpack -G TGZ` in the build directory.
#
# The programs and their man pages are installed everywhere. The component
# "tree" is what `cmake --install` and the tarball add: the manual in
# share/linekit and the licence. The component "deb" is the .deb's alone:
# the manual in /usr/share/doc/linekit, where Debian keeps documentation,
# the copyright file and changelog Debian asks for, and the lintian
# overrides.

set(LINEKIT_MAINTAINER "LineKit Workshop <linekit@example.org>" CACHE STRING
    "The package's maintainer: a name and a mail address")
set(LINEKIT_PACKAGE_RELEASE 1)
set(package_dir ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${package_dir})

install(FILES ${CMAKE_SOURCE_DIR}/manual.doc DESTINATION share/linekit COMPONENT tree)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/linekit COMPONENT tree)
install(FILES ${CMAKE_SOURCE_DIR}/manual.doc DESTINATION share/doc/linekit COMPONENT deb
        EXCLUDE_FROM_ALL)

# Files compressed as Debian wants them: the most, with no name or time in
# the header.
set(compressed)
function(linekit_gzip source target)
  add_custom_command(OUTPUT ${target}
                     COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${source} ${target}
                     DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${target} PARENT_SCOPE)
endfunction()

# One man page for the five programs; the volumes' pages are links to it.
linekit_gzip(${CMAKE_SOURCE_DIR}/doc/linekit.1 ${package_dir}/linekit.1.gz)
set(man_pages ${package_dir}/linekit.1.gz)
foreach(v 1 2 3 4)
  file(CREATE_LINK linekit.1.gz ${package_dir}/linekit${v}.1.gz SYMBOLIC)
  list(APPEND man_pages ${package_dir}/linekit${v}.1.gz)
endforeach()
install(FILES ${man_pages} DESTINATION share/man/man1)

# Debian's copyright file, machine-readable, with the licence of LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*[^\n])\n*$" licence_match "${licence}")
set(LINEKIT_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
set(LINEKIT_LICENSE_TEXT " ${licence_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${package_dir}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${package_dir}/changelog.Debian @ONLY)
linekit_gzip(${package_dir}/changelog.Debian ${package_dir}/changelog.Debian.gz)
install(FILES ${package_dir}/copyright ${package_dir}/changelog.Debian.gz
        DESTINATION share/doc/linekit COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides
        RENAME linekit COMPONENT deb EXCLUDE_FROM_ALL)

add_custom_target(linekit_compressed ALL DEPENDS ${compressed})

set(CPACK_PACKAGE_NAME linekit)
set(CPACK_PACKAGE_VENDOR "LineKit Workshop")
set(CPACK_PACKAGE_CONTACT "${LINEKIT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive calculators for microwave circuit design")
# The extended description, its lines as the package shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "LineKit Workshop is a suite of sixteen console calculators for the homework\n"
  "problems of a microwave engineering course: transmission lines (microstrip,\n"
  "coupled microstrip, strip line, coplanar waveguide), waveguides (rectangular,\n"
  "circular, ridge, fin line), terminated lines and two-ports, double-stub and\n"
  "lumped-element matching with a frequency scan, a two-port to three-port\n"
  "conversion, and a guided one- and two-stage transistor amplifier designer.\n"
  "\n"
  "Everything is typed at prompts on an 80-column screen. The modules keep\n"
  "report files of their results and print hard copies to a file or to a print\n"
  "command, and they can draw their Smith charts and plots as SVG pictures.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LINEKIT_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/generators.cmake.in ${package_dir}/generators.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${package_dir}/generators.cmake)
# cpack packs the tree as built: it does not first go through the whole
# build again for each package (with the tests, a minute each on a busy
# machine), so build before packing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# The .deb depends on the C library, read from the programs by
# dpkg-shlibdeps (which needs file) where they are installed.
find_program(LINEKIT_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(LINEKIT_FILE file)
if(LINEKIT_DPKG_SHLIBDEPS AND LINEKIT_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
include(CPack)

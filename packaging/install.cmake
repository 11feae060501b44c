# Install layout. The Debian package (debian/, built by packaging/build-deb)
# installs exactly this through dh_auto_install:
#
#   cmake --install <build>     program, runner, translations, launcher, icon,
#                               metadata, polkit action, manual

include(GNUInstallDirs)

set(OSTREL_APP_ID io.github.ostrel.Ostrel)
set(OSTREL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# debian/changelog names the package's version, which a source package cannot
# take from anywhere else; its upstream part must be project(VERSION), the
# version of the title, the manual and the metadata, or the package would say
# one version and the program another.
set(OSTREL_DEBIAN_CHANGELOG ${CMAKE_SOURCE_DIR}/debian/changelog)
file(STRINGS ${OSTREL_DEBIAN_CHANGELOG} OSTREL_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT OSTREL_CHANGELOG_TOP MATCHES "^ostrel \\(([^)-]+)-[^)]+\\) ")
  message(FATAL_ERROR "${OSTREL_DEBIAN_CHANGELOG}: the first line is not 'ostrel (<upstream>-<revision>) ...': ${OSTREL_CHANGELOG_TOP}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${OSTREL_DEBIAN_CHANGELOG} is at version ${CMAKE_MATCH_1}, project(VERSION) at ${PROJECT_VERSION}: "
    "add a changelog entry for ${PROJECT_VERSION} (dch -v ${PROJECT_VERSION}-1) or correct project(VERSION)")
endif()
# A changed changelog re-runs this check on the next build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OSTREL_DEBIAN_CHANGELOG})

# The version in the manual and the metadata's release comes from
# project(VERSION); configure_file fills it in at configure time.
set(OSTREL_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${OSTREL_PACKAGING_DIR}/ostrel.1.in ${OSTREL_GENERATED_DIR}/ostrel.1 @ONLY)
configure_file(${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.metainfo.xml.in
  ${OSTREL_GENERATED_DIR}/${OSTREL_APP_ID}.metainfo.xml @ONLY)

# lintian wants the manual compressed; -n keeps the name and time stamp out so
# that two builds give the same bytes. (dh_installchangelogs compresses the
# Debian changelog.)
set(OSTREL_MAN_GZ ${OSTREL_GENERATED_DIR}/ostrel.1.gz)
add_custom_command(
  OUTPUT ${OSTREL_MAN_GZ}
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${OSTREL_GENERATED_DIR}/ostrel.1 ${OSTREL_MAN_GZ}
  DEPENDS ${OSTREL_GENERATED_DIR}/ostrel.1
  VERBATIM)
add_custom_target(ostrel_docs ALL DEPENDS ${OSTREL_MAN_GZ})

# The hardening a Debian build gets from dpkg-buildflags, for the release build
# that goes into the package: checked libc calls, and a read-only GOT once the
# program has started. Ubuntu's compiler predefines _FORTIFY_SOURCE, hence -U.
target_compile_options(ostrel_flags INTERFACE "$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
target_link_options(ostrel PRIVATE "$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")
target_link_options(ostrel-chain PRIVATE "$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")

install(TARGETS ostrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The path the program runs it by (exec/chain_protocol.h).
install(TARGETS ostrel-chain RUNTIME DESTINATION libexec/ostrel)
install(FILES ${OSTREL_QM_FILES} DESTINATION ${OSTREL_TRANSLATIONS_INSTALL_DIR})
install(FILES ${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OSTREL_GENERATED_DIR}/${OSTREL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${OSTREL_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# polkit's description of the one action pkexec asks the password for: the
# runner of root commands, by the path the program runs it by.
install(FILES ${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.policy
  DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)
# polkitd looks for actions in /usr/share/polkit-1/actions (Debian 12's and
# Mint's nowhere else), and the action names the runner by the package's path
# anyway. An install under another prefix (/usr/local) must not write outside
# it, which DESTDIR and the package build rely on, so it only tells the user
# that its copy of the action is not used and what the program does instead.
set(OSTREL_POLKIT_NOTE [[
  set(ostrel_polkit_dir "@CMAKE_INSTALL_DATADIR@/polkit-1/actions")
  if(NOT IS_ABSOLUTE "${ostrel_polkit_dir}")
    set(ostrel_polkit_dir "${CMAKE_INSTALL_PREFIX}/${ostrel_polkit_dir}")
  endif()
  cmake_path(NORMAL_PATH ostrel_polkit_dir)
  string(REGEX REPLACE "/$" "" ostrel_polkit_dir "${ostrel_polkit_dir}")
  if(NOT ostrel_polkit_dir STREQUAL "/usr/share/polkit-1/actions")
    message(NOTICE "Note: ${ostrel_polkit_dir}/@OSTREL_APP_ID@.policy is not read by polkitd, "
      "which reads its actions from /usr/share/polkit-1/actions, and that action is for the "
      "runner of the Debian package, /usr/libexec/ostrel/ostrel-chain. Installed under "
      "${CMAKE_INSTALL_PREFIX}, the program asks for the password through pkexec's own "
      "action for /bin/sh instead. The Debian package (packaging/build-deb) installs the action "
      "where polkitd reads it.")
  endif()
]])
string(CONFIGURE "${OSTREL_POLKIT_NOTE}" OSTREL_POLKIT_NOTE @ONLY)
install(CODE "${OSTREL_POLKIT_NOTE}")
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${OSTREL_PACKAGING_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ostrel)

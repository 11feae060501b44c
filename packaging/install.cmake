# Install layout and the Debian package.
#
#   cmake --install <build>                 program, launcher, icon, metadata, manual
#   cmake --build <build> --target package  ostrel_<version>-<release>_<arch>.deb
#
# The package is for the release it is built on: build it on the oldest
# release it should run on (dpkg-shlibdeps takes the library versions from the
# build machine). Build with -DCMAKE_BUILD_TYPE=Release.

include(GNUInstallDirs)

set(OSTREL_APP_ID io.github.ostrel.Ostrel)
set(OSTREL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# The Debian revision of this upstream version; its changelog entry is generated
# with it.
set(OSTREL_DEB_RELEASE 1)

# The version in the manual, the metadata's release and the Debian changelog
# comes from project(VERSION); configure_file fills it in at configure time.
set(OSTREL_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${OSTREL_PACKAGING_DIR}/ostrel.1.in ${OSTREL_GENERATED_DIR}/ostrel.1 @ONLY)
configure_file(${OSTREL_PACKAGING_DIR}/changelog.in ${OSTREL_GENERATED_DIR}/changelog @ONLY)
configure_file(${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.metainfo.xml.in
  ${OSTREL_GENERATED_DIR}/${OSTREL_APP_ID}.metainfo.xml @ONLY)

# lintian wants the manual and the Debian changelog compressed; -n keeps the
# name and time stamp out so that two builds give the same bytes.
set(OSTREL_MAN_GZ ${OSTREL_GENERATED_DIR}/ostrel.1.gz)
set(OSTREL_CHANGELOG_GZ ${OSTREL_GENERATED_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${OSTREL_MAN_GZ}
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${OSTREL_GENERATED_DIR}/ostrel.1 ${OSTREL_MAN_GZ}
  DEPENDS ${OSTREL_GENERATED_DIR}/ostrel.1
  VERBATIM)
add_custom_command(
  OUTPUT ${OSTREL_CHANGELOG_GZ}
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${OSTREL_GENERATED_DIR}/changelog ${OSTREL_CHANGELOG_GZ}
  DEPENDS ${OSTREL_GENERATED_DIR}/changelog
  VERBATIM)
add_custom_target(ostrel_docs ALL DEPENDS ${OSTREL_MAN_GZ} ${OSTREL_CHANGELOG_GZ})

# The hardening a Debian build gets from dpkg-buildflags, for the release build
# that goes into the package: checked libc calls, and a read-only GOT once the
# program has started. Ubuntu's compiler predefines _FORTIFY_SOURCE, hence -U.
target_compile_options(ostrel_flags INTERFACE "$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
target_link_options(ostrel PRIVATE "$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")
target_link_options(ostrel-chain PRIVATE "$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")

install(TARGETS ostrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The path the program runs it by (exec/chain_protocol.h).
install(TARGETS ostrel-chain RUNTIME DESTINATION libexec/ostrel)
install(FILES ${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OSTREL_GENERATED_DIR}/${OSTREL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${OSTREL_PACKAGING_DIR}/${OSTREL_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${OSTREL_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${OSTREL_PACKAGING_DIR}/copyright ${OSTREL_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${OSTREL_PACKAGING_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ostrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ostrel maintainers <maintainers@users.noreply.c-seed-d2177c40.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep a Mint and Windows UEFI machine bootable")
set(CPACK_PACKAGE_DESCRIPTION
  "Ostrel is a desktop tool that maintains the GRUB boot loader and the UEFI
boot configuration of a machine with Windows and Linux Mint on its internal
drive and an optional second Mint on an external USB drive. It diagnoses the
boot set-up, shows the GRUB menu entries, rebuilds the menu, reinstalls GRUB
to the internal EFI System Partition, makes the external drive self-booting,
changes the UEFI boot order and cleans up a broken GRUB. Every action that
changes the system shows its exact commands first and runs them only after
the user says yes, as root through one pkexec prompt.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${OSTREL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries it links (found by dpkg-shlibdeps), the program needs:
# - qt6-qpa-plugins: the X11 platform plugin, only recommended by libqt6gui6;
#   without it the window cannot open.
# - grub2-common: grub-install and update-grub. grub-efi-amd64-bin: the
#   x86_64-efi images grub-install copies to the ESP; Mint's signed set
#   (grub-efi-amd64-signed, shim-signed) needs it too, so it never conflicts.
#   grub-efi-amd64 itself is left out on purpose: it conflicts with grub-pc and
#   its postinst runs grub-install on the machine it is installed on.
# - efibootmgr; pkexec (Debian 12, Ubuntu 24.04 / Mint 22) or policykit-1,
#   which ships it on Ubuntu 22.04 / Mint 21; mount (mount, umount).
# - Essential packages only with a version, as Debian policy wants: the
#   versions of Ubuntu 22.04, the oldest release the program is built for
#   (lsblk, findmnt; sed -E; cp, mv, mkdir, rm, ls; dpkg -S; grep -E).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, grub2-common, grub-efi-amd64-bin, efibootmgr, pkexec | policykit-1, mount, util-linux (>= 2.37), sed (>= 4.8), coreutils (>= 8.32), dpkg (>= 1.21), grep (>= 3.7)")
# The log and the buttons ask for the DejaVu fonts; Qt falls back without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)

include(CPack)

# The sample promotions, signed with a development key that each build folder makes for itself.
set(promotions ${CMAKE_BINARY_DIR}/promotions)
set(privateKey ${promotions}/development.key)
set(publicKey ${VAULTMERE_SHARE}/promotions.pub)
file(MAKE_DIRECTORY ${promotions})

add_custom_command(OUTPUT ${privateKey} ${publicKey} COMMAND ${VAULTMERE_BAKER} keys ${privateKey} ${publicKey}
    COMMENT "Making a development key pair" VERBATIM)

# vaultmere_signed(SAMPLE NAME): serves a baked sample under a name.
function(vaultmere_signed sample name)
    set(output ${VAULTMERE_SERVED}/${name}.vpk)
    add_custom_command(OUTPUT ${output} COMMAND ${VAULTMERE_BAKER} sign ${promotions}/${sample}.vpk ${privateKey} ${output}
        DEPENDS ${promotions}/${sample}.vpk ${privateKey} COMMENT "Signing ${name}" VERBATIM)
    set(signed ${signed} ${output} PARENT_SCOPE)
endfunction()

vaultmere_package(${PROJECT_SOURCE_DIR}/assets/promotions/exit ${promotions}/exit.vpk)
vaultmere_package(${PROJECT_SOURCE_DIR}/assets/promotions/reward ${promotions}/reward.vpk)
vaultmere_signed(exit Exit_promo)
vaultmere_signed(reward Reward_promo)
vaultmere_signed(reward newGamepromotionsize1new)
configure_file(${PROJECT_SOURCE_DIR}/assets/promotions/newGamePromotion.xml ${VAULTMERE_SERVED} COPYONLY)

add_custom_target(signed-promotions DEPENDS ${signed})
add_dependencies(signed-promotions package-exit package-reward)
add_dependencies(packages signed-promotions)
